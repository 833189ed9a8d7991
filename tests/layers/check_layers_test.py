"""scripts/check_layers.py on scratch source trees: an include of a lower layer or of the own
folder passes; an include of a higher layer, of a folder beside in the same layer, or of a folder
outside the table fails with its file and line; a README table that differs from cmake/layers.txt
fails, and --write-readme mends it."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

LAYERS = """# comment
1 | base | the base
2 | mid | the middle
2 | side | beside the middle
3 | top | the top, `main`
"""

README_TABLE = """Text before.

  | layer | folder | what it holds |
  |---|---|---|
  | 1 | `base/` | the base |
  | 2 | `mid/`, `side/` | the middle; beside the middle |
  | 3 | `top/` | the top, `main` |

Text after.
"""


class CheckLayers(unittest.TestCase):

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="check-layers-")
        self.addCleanup(shutil.rmtree, self.root)
        self.write("cmake/layers.txt", LAYERS)
        self.write("README.md", README_TABLE)
        self.write("base/base.h", "#pragma once\n#include <vector>\n")
        self.write("mid/mid.h", '#pragma once\n#include "base/base.h"\n#include "mid/other.h"\n')
        self.write("mid/other.h", "#pragma once\n")
        self.write("side/side.cpp", '#include "base/base.h"\n')
        self.write("top/main.cpp", '#include "mid/mid.h"\n#include "side/side.h"\n#include "base/base.h"\n')
        self.write("tests/helper.h", "#pragma once\n")

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as file:
            file.write(text)

    def check(self, *arguments):
        result = subprocess.run([sys.executable, SCRIPT, "--root", self.root] + list(arguments),
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return result.returncode, result.stdout

    def test_includes_of_lower_layers_and_the_own_folder_pass(self):
        self.assertEqual(self.check(), (0, ""))

    def test_forbidden_includes_fail_with_file_and_line(self):
        cases = [
            ("base/up.cpp", '#include "base/base.h"\n#include "mid/mid.h"\n', "base/up.cpp:2:", "is above"),
            ("mid/beside.cpp", '\n\n  #  include "side/side.h"\n', "mid/beside.cpp:3:", "is beside"),
            ("side/tests.cpp", '#include "tests/helper.h"\n', "side/tests.cpp:1:", "outside the layered folders"),
        ]
        for path, text, where, what in cases:
            with self.subTest(path=path):
                self.write(path, text)
                code, output = self.check()
                os.remove(os.path.join(self.root, path))
                self.assertEqual(code, 1, output)
                self.assertIn(where, output)
                self.assertIn(what, output)
                self.assertEqual(output.count("includes"), 1, output)

    def test_a_readme_table_that_differs_fails_and_write_readme_mends_it(self):
        self.write("README.md", README_TABLE.replace("the middle;", "the centre;"))
        code, output = self.check()
        self.assertEqual(code, 1)
        self.assertIn("README.md:3: the layer table differs", output)
        self.assertEqual(self.check("--write-readme"), (0, ""))
        with open(os.path.join(self.root, "README.md")) as file:
            self.assertEqual(file.read(), README_TABLE)
        self.assertEqual(self.check(), (0, ""))


if __name__ == "__main__":
    unittest.main(verbosity=2)
