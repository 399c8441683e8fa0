"""The content baker. Each kind of source is a module whose `jobs(content)` yields `job.Job`s."""

import dataclasses
from pathlib import Path

from . import data, fonts, pictures, skeletons, sounds
from .job import fingerprint

KINDS = [
    data,
    fonts,
    pictures,
    skeletons,
    sounds,
]


def all_jobs(content):
    """The jobs for the sources under `content`. Editing a kind's module bakes that kind again."""
    jobs = []
    for kind in KINDS:
        code = fingerprint(Path(kind.__file__))
        jobs += [dataclasses.replace(job, fingerprint=fingerprint(code, job.fingerprint))
                 for job in kind.jobs(content)]
    return jobs
