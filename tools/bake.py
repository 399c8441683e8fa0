#!/usr/bin/env python3
"""Bakes the sources in content/ into the files that the game loads. See content/README.md."""

import argparse
import sys
import time
from pathlib import Path

import baker
from baker import assets, pictures, runner, sheet, svg
from baker.job import BakeError


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=assets.CONTENT.parent / "build/content", metavar="DIR")
    action = parser.add_mutually_exclusive_group()
    action.add_argument("--sheet", nargs="+", metavar=("OUT.png", "PATTERN"),
                        help="bake, then lay out the pictures whose name or source matches a pattern")
    action.add_argument("--icons", nargs="+", metavar="WORD", help="list the icons whose name holds a word")
    action.add_argument("--expand", metavar="NAME", help="print a picture as one self-contained SVG")
    return parser.parse_args()


def bake(out, stamp):
    started = time.monotonic()
    jobs = baker.all_jobs(assets.CONTENT)
    baked = runner.bake(jobs, out, stamp)
    if baked:
        print(f"baked {baked} of {len(jobs)} in {time.monotonic() - started:.1f} s")
    return jobs


def main():
    arguments = parse_arguments()
    stamp = runner.stamp_of(assets.CONTENT, Path(baker.__file__).parent)
    if arguments.icons:
        print("\n".join(assets.find_icons(arguments.icons)))
    elif arguments.expand:
        print(svg.for_editors(pictures.gallery(assets.CONTENT).document(arguments.expand)))
    elif arguments.sheet:
        target, *patterns = arguments.sheet
        jobs = bake(arguments.out, stamp)
        sheet.write(Path(target), arguments.out, sheet.select(jobs, patterns))
    elif not runner.is_untouched(arguments.out, stamp):
        bake(arguments.out, stamp)


if __name__ == "__main__":
    try:
        main()
    except BakeError as error:
        sys.exit(f"bake: {error}")
