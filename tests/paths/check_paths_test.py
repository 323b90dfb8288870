#!/usr/bin/env python3
"""Runs scripts/check-paths on small trees built here: a clean one passes, a planted path fails
naming its file and line. The planted paths are joined at run time, so this file names none."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-paths")
R = "/"  # the file system's root, joined to the names below

CLEAN = {
    "CMakeLists.txt": 'include(${CMAKE_SOURCE_DIR}/cmake/X.cmake)\n'
                      'list(FILTER S EXCLUDE REGEX "/platform/desktop/")\n',
    "platform/a.cpp": "int a;\n",
    "tests/a_test.cpp": "int t;\n",
    "scripts/run": '#!/usr/bin/env bash\ncd "$(dirname "$0")/.."\nexec 2>/dev/null\n'
                   'PATH=/usr/local/bin:/usr/bin:$PATH\nx=$(mktemp -p /tmp)\n'
                   'curl https://example.org/a/b\n',
    "tools/gen.py": 'skip = ("/tests_", "/platform")\nratio = a / b\n',
    "CMakePresets.json": '{"binaryDir": "${sourceDir}/build/dev"}\n',
    ".ci/run": '#!/usr/bin/env bash\nexec "$(dirname "$0")/../scripts/run"\n',
    "docs/notes.md": "Keep saves in " + R + "home/me/saves (a document, not run).\n",
    "src/main.cpp": 'const char* p = "' + R + 'opt/data";\n',
}

PLANTED = [
    # (file, content, expected report)
    ("scripts/fuzz", "#!/usr/bin/env bash\nset -e\ncmake -DL=" + R + "work/ccwrap ..\n",
     "scripts/fuzz:3: " + R + "work/ccwrap"),
    ("CMakeLists.txt", 'project(x)\nset(CMAKE_CXX_COMPILER_LAUNCHER "' + R + 'opt/cc/wrap")\n',
     "CMakeLists.txt:2: " + R + "opt/cc/wrap"),
    ("cmake/Tools.cmake", "find_program(T tool PATHS " + R + "home/builder/bin)\n",
     "cmake/Tools.cmake:1: " + R + "home/builder/bin"),
    ("CMakePresets.json", '{\n  "binaryDir": "' + R + 'srv/build"\n}\n',
     "CMakePresets.json:2: " + R + "srv/build"),
    (".ci/run", "#!/bin/sh\n" + R + "root/ci/test.sh\n", ".ci/run:2: " + R + "root/ci/test.sh"),
    (".github/workflows/ci.yml", "steps:\n  - run: PATH=" + R + "mnt/tools:$PATH make\n",
     ".github/workflows/ci.yml:2: " + R + "mnt/tools"),
    ("tools/gen.py", 'open("' + R + 'home/me/table.json")\n', "tools/gen.py:1: " + R + "home/me/table.json"),
    ("bench/run.sh", "x=1\ncp a " + R + "ccwrap\n", "bench/run.sh:2: " + R + "ccwrap"),
    # a shebang is only allowed on the first line
    ("scripts/two", "#!/usr/bin/env bash\n#!" + R + "opt/bash\n", "scripts/two:2: " + R + "opt/bash"),
    # any file with a shebang is a script, whatever its name
    ("misc/launch", "#!/bin/sh\nexec " + R + "opt/game/run\n", "misc/launch:2: " + R + "opt/game/run"),
]


def write(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def run(root):
    p = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


class CheckPaths(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def test_a_clean_tree_passes(self):
        write(self.root, CLEAN)
        code, out = run(self.root)
        self.assertEqual(code, 0, out)

    def test_a_shebang_names_any_interpreter(self):
        write(self.root, {"scripts/x": "#!" + R + "opt/tools/bash\necho hi\n"})
        code, out = run(self.root)
        self.assertEqual(code, 0, out)

    def test_a_planted_path_fails_naming_file_and_line(self):
        for rel, text, report in PLANTED:
            with self.subTest(file=rel):
                root = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, root)
                write(root, CLEAN)
                write(root, {rel: text})
                code, out = run(root)
                self.assertEqual(code, 1, out)
                self.assertIn(report, out)
                self.assertEqual(out.count(R + "home/me/saves"), 0, "documents are not checked")

    @unittest.skipIf(shutil.which("git") is None, "git is not installed")
    def test_a_git_tree_checks_its_tracked_files(self):
        write(self.root, CLEAN)
        git = ["git", "-C", self.root, "-c", "user.name=t", "-c", "user.email=t@t"]
        subprocess.run(git + ["init", "-q"], check=True)
        subprocess.run(git + ["add", "."], check=True)
        write(self.root, {"scripts/local": "#!/bin/sh\n" + R + "home/me/bin/tool\n"})
        code, out = run(self.root)
        self.assertEqual(code, 0, "an untracked file is not part of the tree: " + out)
        subprocess.run(git + ["add", "scripts/local"], check=True)
        code, out = run(self.root)
        self.assertEqual(code, 1, out)
        self.assertIn("scripts/local:2: " + R + "home/me/bin/tool", out)


if __name__ == "__main__":
    unittest.main()
