"""Brings a folder of baked files up to date with a list of jobs."""

import fcntl
import json
import os
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from .job import BakeError, blame, fingerprint

MANIFEST = ".manifest.json"
LOCK = ".lock"
STAMP = ".stamp"


def stamp_of(*roots):
    """A digest of the names, sizes and times of the sources under the roots: far quicker than their jobs."""
    files = []
    for root in roots:
        for folder, folders, names in os.walk(root):
            folders[:] = [name for name in folders if name not in ("node_modules", "__pycache__")]
            for name in names:
                status = os.lstat(f"{folder}/{name}")
                files.append((folder, name, status.st_size, status.st_ctime_ns))
    return fingerprint(sorted(files))


def is_untouched(out, stamp):
    """Whether the last bake finished with this stamp, and all that it made is still there."""
    try:
        return (out / STAMP).read_text() == stamp and all(
            os.path.exists(f"{out}/{name}") for name in _read_manifest(out))
    except FileNotFoundError:
        return False


def bake(jobs, out, stamp=""):
    """Runs the jobs that are out of date and removes what no job makes any more. Returns how many ran."""
    wanted = _owners(jobs)
    out.mkdir(parents=True, exist_ok=True)
    with open(out / LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        (out / STAMP).unlink(missing_ok=True)
        baked = _read_manifest(out)
        stale = [name for name in baked if name not in wanted]
        due = [job for job in jobs if not _is_current(job, baked, out)]
        for name in stale:
            (out / name).unlink(missing_ok=True)
            del baked[name]
        # Noted before they are touched, so that a bake that is killed leaves nothing passing for current.
        baked.update({name: None for job in due for name in job.outputs})
        _write_manifest(out, baked)
        try:
            _run_all(due, out, baked)
        finally:
            _write_manifest(out, baked)
        (out / STAMP).write_text(stamp)
        return len(due)


def _owners(jobs):
    owners = {}
    for job in jobs:
        for name in job.outputs:
            if name in owners:
                raise BakeError(f"{name} is also made by {owners[name].source}", job.source)
            if name.startswith("/") or ".." in name.split("/"):
                raise BakeError(f"{name} lies outside the baked content", job.source)
            owners[name] = job
    return owners


def _is_current(job, baked, out):
    return all(baked.get(name) == job.fingerprint and os.path.exists(f"{out}/{name}") for name in job.outputs)


def _run_all(jobs, out, baked):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        futures = [pool.submit(_run, job, out, baked) for job in jobs]
        try:
            for future in as_completed(futures):
                future.result()
        finally:
            pool.shutdown(cancel_futures=True)


def _run(job, out, baked):
    # Outputs are moved into place whole, so a running game never reads half a file.
    with tempfile.TemporaryDirectory(prefix=".baking-", dir=out) as scratch, blame(job.source):
        for name in job.outputs:
            Path(scratch, name).parent.mkdir(parents=True, exist_ok=True)
            (out / name).parent.mkdir(parents=True, exist_ok=True)
        job.run(Path(scratch))
        for name in job.outputs:
            if not Path(scratch, name).exists():
                raise BakeError(f"{name} was not written")
            os.replace(Path(scratch, name), out / name)
            baked[name] = job.fingerprint


def _read_manifest(out):
    try:
        return json.loads((out / MANIFEST).read_text())
    except (FileNotFoundError, ValueError):
        return {}


def _write_manifest(out, baked):
    draft = out / f"{MANIFEST}.new"
    draft.write_text(json.dumps(baked, indent=0, sort_keys=True))
    draft.replace(out / MANIFEST)
