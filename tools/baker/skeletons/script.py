"""The text of a .rig file: comments, includes, variables, and the values that its words spell."""

import dataclasses
import re
from pathlib import Path

from ..job import BakeError, blame, read_text

_COMMENT = re.compile(r"(^|\s)#(\s.*|$)")
_VARIABLE = re.compile(r"\$(\w+)")


@dataclasses.dataclass(frozen=True)
class Line:
    path: Path
    number: int
    text: str
    indented: bool

    @property
    def source(self):
        return f"{self.path}:{self.number}"


def names_a_skeleton(path):
    return re.search(r"^skeleton\s", read_text(path), re.M) is not None


def read(path, variables=None):
    """The file's lines, with those of the files that it includes and with its variables filled in."""
    if not path.is_file():
        raise BakeError(f"there is no file {path}")
    variables = {} if variables is None else variables
    lines = []
    for number, raw in enumerate(read_text(path).splitlines(), start=1):
        with blame(f"{path}:{number}"):
            text = _VARIABLE.sub(lambda use: look_up(variables, use[1], "variable"), _COMMENT.sub("", raw))
            match text.split():
                case []:
                    pass
                case ["set", *settings]:
                    variables.update(split_options(settings)[1])
                case ["include", *names]:
                    lines += [line for name in names for line in read(path.parent / name, variables)]
                case _:
                    lines.append(Line(path, number, text.strip(), text[0].isspace()))
    return lines


def look_up(table, name, kind):
    if name not in table:
        raise BakeError(f"there is no {kind} {name}")
    return table[name]


def split_options(words):
    """The plain words, and the name=value ones as a dictionary."""
    options = dict(word.split("=", 1) for word in words if "=" in word)
    return [word for word in words if "=" not in word], options


def call(owner, verb, *arguments, **options):
    """Runs the owner's `do_VERB` method, whose signature is the statement's grammar."""
    method = getattr(owner, f"do_{verb}", None)
    if method is None:
        raise BakeError(f"there is no statement {verb}")
    try:
        method(*arguments, **options)
    except TypeError as error:
        if error.__traceback__.tb_next:
            raise
        raise BakeError(f"{verb}: {str(error).partition('() ')[2]}") from None


def number(word):
    try:
        return float(word)
    except ValueError:
        raise BakeError(f"{word} is not a number") from None


def pair(word):
    """"X,Y", or one number for both. A leading ~ mirrors it from right to left."""
    first, _, second = word.removeprefix("~").partition(",")
    return (-1 if word.startswith("~") else 1) * number(first), number(second or first)
