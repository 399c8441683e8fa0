"""The baker, run over small trees of sources and judged by the files that it leaves."""

import re
import shutil
import sys
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from baker import assets, data, fonts, pictures, runner
from baker.job import BakeError, Job, run_tool

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)


def drawing(body, root=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" {root}>{body}</svg>'


def square(name, fill):
    return f'<rect id="{name}" width="8" height="8" fill="{fill}"/>'


def use(reference):
    return drawing(f'<use href="{reference}"/>')


class BakerTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = root / "content", root / "out"
        shutil.copytree(assets.CONTENT / "pictures/common", self.content / "pictures/common")

    def write(self, sources):
        for name, text in sources.items():
            (self.content / name).parent.mkdir(parents=True, exist_ok=True)
            (self.content / name).write_text(text, encoding="utf-8", errors="surrogateescape")

    def bake(self, kinds=(data, pictures)):
        pictures.gallery.cache_clear()
        stamp = runner.stamp_of(self.content)
        if runner.is_untouched(self.out, stamp):
            return 0
        return runner.bake([job for kind in kinds for job in kind.jobs(self.content)], self.out, stamp)

    def baked(self):
        return {path.relative_to(self.out).as_posix() for path in self.out.rglob("[!.]*") if path.is_file()}

    def pixels(self, name):
        """Rows of (red, green, blue, alpha)."""
        header, body = run_tool(["pngtopam", "-alphapam", self.out / "ipad" / name]).split(b"ENDHDR\n", 1)
        width = int(re.search(rb"WIDTH (\d+)", header)[1])
        pixels = list(zip(*[iter(body)] * 4))
        return [pixels[start:start + width] for start in range(0, len(pixels), width)]

    def colour(self, name):
        return self.pixels(name)[4][4][:3]

    def test_sources_bake_to_the_names_that_the_game_asks_for(self):
        self.write({
            "data/sub/list.txt": "text",
            "pictures/game/prefix.txt": "Games/One/\n",
            "pictures/game/deep/wall.jpg.svg": drawing(square("a", "red")),
            "pictures/game/key.svg": drawing(square("a", "red"), 'data-pressed="key down.png"'),
            "pictures/game/rows.tsv": "# comment\nd{9..10}.png\tdigit\t20x28\ttext={{i}}\n"
                                      "/ok.png\tpill\t90x40\ttext=A & B\tpressed=/ok2.png\n",
        })
        self.bake()
        names = ("wall.jpg", "key.png", "key down.png", "d9.png", "d10.png")
        in_game = {f"ipad/Games/One/{name}" for name in names}
        self.assertEqual(self.baked(), in_game | {"sub/list.txt", "ipad/ok.png", "ipad/ok2.png"})
        self.assertEqual((self.out / "ipad/Games/One/wall.jpg").read_bytes()[:2], b"\xff\xd8")
        self.assertLess(self.colour("Games/One/key down.png")[0], 255)
        self.assertNotEqual(self.pixels("ok.png"), self.pixels("ok2.png"))

    def test_an_id_means_what_it_means_where_it_is_written(self):
        shared = square("inner", "red") + '<g id="outer"><use href="#inner"/></g>'
        self.write({
            "pictures/common/test.lib.svg": drawing(f"<defs>{shared}</defs>"),
            "pictures/a/own.lib.svg": drawing(square("inner", "lime")),
            "pictures/a/nearest.svg": use("#inner"),
            "pictures/a/shared.svg": drawing(f'<defs>{square("inner", "blue")}</defs><use href="#outer"/>'),
            "pictures/b/across.svg": use("../a/own.lib.svg#inner"),
            "pictures/b/local.svg": drawing(f'<defs>{square("x", "blue")}</defs><use href="#x"/>'),
            "pictures/b/embeds.svg": drawing(square("x", "red") + '<use href="#picture-local.png"/>'),
        })
        self.bake()
        for name, colour in {"nearest": GREEN, "shared": RED, "across": GREEN, "embeds": BLUE}.items():
            self.assertEqual(self.colour(f"{name}.png"), colour, name)

    def test_only_what_changed_is_baked_again(self):
        library = "pictures/shapes.lib.svg"
        self.write({library: drawing(square("a", "red")), "pictures/user.svg": use("#a"),
                    "pictures/other.svg": use("#icon-red-apple")})
        self.assertEqual([self.bake(), self.bake()], [2, 0])
        self.write({library: drawing(square("new", "lime") + square("a", "red"))})
        self.assertEqual(self.bake(), 0)
        self.write({library: drawing(square("a", "blue"))})
        self.assertEqual((self.bake(), self.colour("user.png")), (1, BLUE))
        (self.out / "ipad/other.png").unlink()
        self.assertEqual(self.bake(), 1)
        (self.content / "pictures/user.svg").unlink()
        self.bake()
        self.assertEqual(self.baked(), {"ipad/other.png"})

    def test_a_broken_source_is_named_with_the_reason_until_it_is_mended(self):
        cases = [
            ("pictures/a.svg", drawing("<!--\n--><g>"), "mismatched tag: line 2"),
            ("pictures/a.svg", "caf\udce9", "not UTF-8"),
            ("pictures/a.svg", use("#missing"), "nothing defines #missing"),
            ("pictures/a.svg", use("#icon-missing"), "no icon missing"),
            ("pictures/a.svg", use("#picture-a.png"), "within itself"),
            ("pictures/a.tsv", "a.png\tpill\t90x40\tcolor=red", ":1: .*no parameter color"),
            ("pictures/a.tsv", "a.png pill 90x40", ":1: .*tabs"),
            ("pictures/a.tsv", "a.png\tpill\t90x40\n" * 2, ":2: .*also made by"),
            ("pictures/a.tsv", "a{3..1}.png\tpill\t90x40", ":1: .*backwards"),
            ("pictures/a.tsv", "../../a.png\tpill\t90x40", "outside"),
            ("data/a.plist", "<plist><dict></plist>", "mismatched tag"),
        ]
        for name, text, reason in cases:
            with self.subTest(reason):
                self.write({name: text})
                for _ in range(2):
                    self.assertRaisesRegex(BakeError, f"{name}.*{reason}", self.bake)
            (self.content / name).unlink()

    def test_lettering_shrinks_to_stay_inside_its_picture(self):
        self.write({"pictures/a.tsv": "0.png\tcaption\t120x90\ttext=Wwwwwwwwwww!\tstyle=outlined\n"
                                      "1.png\tcaption\t200x60\ttext=Play and eat to help her grow up\n"
                                      "2.png\tcaption\t300x40\ttext=Happy jogging\tstyle=banner\n"
                                      "3.png\tdigit\t46x72\ttext=2\n"})
        self.bake()
        for name in ("0.png", "1.png", "2.png", "3.png"):
            rows = self.pixels(name)
            border = rows[0] + rows[-1] + [row[side] for row in rows for side in (0, -1)]
            self.assertLess(max(pixel[3] for pixel in border), 128, name)
            inked_columns = sum(any(pixel[3] for pixel in column) for column in zip(*rows))
            self.assertGreater(inked_columns, len(rows[0]) / 2, name)

    def test_a_bitmap_font_describes_its_page(self):
        self.write({"fonts/bitmap.tsv": "f.fnt\t18%\t20x28\toutline=ink", "fonts/truetype.tsv": ""})
        self.bake([fonts])
        rows = self.pixels("f.png")
        inked = {x for row in rows for x, pixel in enumerate(row) if pixel[3]}
        glyphs = re.findall(r"char id=(\d+) x=(\d+) y=0 width=(\d+)", (self.out / "ipad/f.fnt").read_text())
        spans = {chr(int(code)): set(range(int(x), int(x) + int(width))) for code, x, width in glyphs}
        self.assertEqual([len(spans["1"]), len(spans["8"])], [20, 20])
        self.assertLessEqual(inked, set.union(*spans.values()))
        self.assertLess(len(inked & spans["1"]), len(inked & spans["8"]))
        self.assertLess(len(inked & spans["8"]), len(inked & spans["%"]))

    def test_two_bakes_at_once_do_the_work_once(self):
        def slowly(folder):
            time.sleep(0.1)
            (folder / "a").write_text("a")

        jobs = [Job("source", ["a"], "1", slowly)]
        with ThreadPoolExecutor(2) as pool:
            self.assertEqual(sorted(pool.map(runner.bake, [jobs] * 2, [self.out] * 2)), [0, 1])
