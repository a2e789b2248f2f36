#!/usr/bin/env python3
"""Builds the complete example of docs/authoring.md and plays its script with the runner.

    run_authoring_example.py RUNNER SOURCE WORK

Each "`mygame/PATH`:" line of the page is followed by a fenced block with that file's text;
the files are written under WORK/mygame with the font copied beside them, as the page says.
Exits with the runner's status.
"""
import pathlib
import re
import shutil
import subprocess
import sys


def main():
    runner, source, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    page = (source / "docs" / "authoring.md").read_text(encoding="utf-8")
    files = re.findall(r"^`mygame/([^`]+)`:\n\n```[a-z]*\n(.*?)^```", page, re.M | re.S)
    if len(files) < 3:
        print("docs/authoring.md: the example's files were not found")
        return 1
    game = work / "mygame"
    shutil.rmtree(game, ignore_errors=True)
    for path, text in files:
        (game / path).parent.mkdir(parents=True, exist_ok=True)
        (game / path).write_text(text, encoding="utf-8")
    (game / "fonts").mkdir(exist_ok=True)
    shutil.copy(source / "content" / "fonts" / "NotoSansSC-Subset.otf", game / "fonts")
    return subprocess.run([runner, "--content", str(game), "--headless", "--script", str(game / "check.script"),
                           "--data-dir", str(work / "data")]).returncode


if __name__ == "__main__":
    sys.exit(main())
