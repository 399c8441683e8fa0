"""Skeletons: each .rig file under content/skeletons/ that names one becomes a JSON file and an atlas."""

import json
from pathlib import Path

from .. import pictures
from ..job import Job, fingerprint
from . import document, script
from .atlas import Atlas
from .rig import Rig


def jobs(content):
    code = fingerprint(*sorted(Path(__file__).parent.glob("*.py")))
    libraries = pictures.gallery(content).libraries
    for source in sorted((content / "skeletons").rglob("*.rig")):
        if script.names_a_skeleton(source):
            yield _job(source, libraries, code)


def _job(source, libraries, code):
    lines = script.read(source)
    rig = Rig(lines, source.parent)
    atlas = Atlas(rig, lambda markup: libraries.assemble(markup, source.parent))
    base = pictures.SEARCH_PATH + rig.name

    def run(folder):
        regions = atlas.write(folder / f"{base}.png", folder / f"{base}.atlas")
        (folder / f"{base}.json").write_text(json.dumps(document.build(rig, regions), separators=(",", ":")))

    digest = fingerprint(code, [line.text for line in lines], atlas.survey)
    return Job(source, [f"{base}.json", f"{base}.atlas", f"{base}.png"], digest, run)
