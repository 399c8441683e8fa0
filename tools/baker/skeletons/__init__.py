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
    skeleton = f"{pictures.SEARCH_PATH}{rig.name}.json"
    index, page = (f"{pictures.SEARCH_PATH}{rig.atlas}.{suffix}" for suffix in ("atlas", "png"))

    def run(folder):
        regions = atlas.write(folder / page, folder / index)
        (folder / skeleton).write_text(json.dumps(document.build(rig, regions), separators=(",", ":")))

    digest = fingerprint(code, [line.text for line in lines], atlas.survey)
    return Job(source, [skeleton, index, page], digest, run)
