"""The unit of baking, and the helpers that every kind of source needs."""

import contextlib
import dataclasses
import hashlib
import shutil
import subprocess
from pathlib import Path
from typing import Callable, Sequence
from xml.parsers import expat


class BakeError(Exception):
    """A fault that the author of a source can mend. `source` is a path, or "path:line"."""

    def __init__(self, reason, source=None):
        super().__init__(reason)
        self.reason = reason
        self.source = source

    def __str__(self):
        return f"{self.source}: {self.reason}" if self.source else self.reason


@dataclasses.dataclass(frozen=True)
class Job:
    """Makes `outputs`, which are relative to the baked content's root, from `source`.

    `run(folder)` writes every output under `folder`, a scratch root in which the outputs' folders
    exist. It is called on a worker thread, and only if `fingerprint` has changed or an output is gone.
    """

    source: Path | str
    outputs: Sequence[str]
    fingerprint: str
    run: Callable[[Path], None]


@contextlib.contextmanager
def blame(source):
    """Names `source` in any BakeError from the block that does not name a source yet."""
    try:
        yield
    except BakeError as error:
        error.source = error.source or source
        raise


def fingerprint(*parts):
    """A digest of the parts: the contents of a Path, the `repr` of anything else."""
    digest = hashlib.sha256()
    for part in parts:
        digest.update(part.read_bytes() if isinstance(part, Path) else repr(part).encode())
        digest.update(b"\0")
    return digest.hexdigest()[:24]


def copy_job(source, output):
    return Job(source, [output], fingerprint(source), lambda folder: shutil.copyfile(source, folder / output))


def run_tool(command, stdin=b"", env=None):
    """Runs a program and returns its standard output; its failure becomes a BakeError."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, env=env, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; run scripts/setup") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def read_text(path):
    try:
        return path.read_text(encoding="utf-8")
    except UnicodeDecodeError as error:
        raise BakeError(f"byte {error.start} is not UTF-8", path) from None


def parse_xml(path, data, parser=None):
    """Runs an expat parser over a file's contents; a fault is reported with its line."""
    try:
        (parser or expat.ParserCreate()).Parse(data, True)
    except expat.ExpatError as error:
        raise BakeError(str(error), path) from None


def read_table(path):
    """Yields ("path:line", cells) for each row of a tab-separated file. `#` starts a comment line."""
    for number, line in enumerate(read_text(path).splitlines(), start=1):
        if line.strip() and not line.startswith("#"):
            yield f"{path}:{number}", [cell.strip() for cell in line.split("\t") if cell.strip()]
