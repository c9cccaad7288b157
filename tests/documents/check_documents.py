#!/usr/bin/env python3
"""Runs what the documents show, so that they stay true.

usage: check_documents.py ROOT DOCUMENT...

Each document is read from top to bottom in a fresh folder that holds a copy of ROOT/examples, and that mirrors the
repository, so that its commands run where the document lies (examples/README.md runs in examples/).

- A ```vek block that declares a module at the start of a line (scheme, object, theory, devt_relation) is saved as
  that module's file, NAME.vek. A later block of the same module replaces it. Other ```vek blocks are fragments.
- A ```console block is a transcript: each line that begins with "$ " is a command for sh, and the lines up to the
  next command are what it writes, standard output and standard error together. Blanks at the ends of lines do not
  count, since editors drop them.
- A module that no command names must check without errors. It is checked before it is replaced, or at the end.

vekck is taken from PATH.
"""

import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

MODULE_HEADER = re.compile(r"^(?:scheme|object|theory|devt_relation)\s+([A-Za-z][A-Za-z0-9_]*)", re.MULTILINE)
FENCE = re.compile(r"^```(\w*)\s*$")
NO_ERRORS = "vekck completed with no errors"


def without_trailing_blanks(lines):
    return "\n".join(line.rstrip() for line in lines).rstrip("\n")


class Block:
    def __init__(self, kind, first_line, lines):
        self.kind = kind
        self.first_line = first_line  # of the text inside the fence, counted from 1
        self.lines = lines


def blocks_of(text):
    blocks, inside = [], None
    for number, line in enumerate(text.splitlines(), start=1):
        fence = FENCE.match(line)
        if inside is None:
            if fence:
                inside = Block(fence.group(1), number + 1, [])
        elif fence and not fence.group(1):
            blocks.append(inside)
            inside = None
        else:
            inside.lines.append(line)
    return blocks


def transcript_steps(block):
    """The commands of a transcript, each with its line and the lines that it should write."""
    steps = []
    for offset, line in enumerate(block.lines):
        if line.startswith("$ "):
            steps.append((block.first_line + offset, line[2:], []))
        elif steps:
            steps[-1][2].append(line)
        else:
            raise ValueError(f"line {block.first_line + offset}: a transcript begins with a command")
    return steps


class Reader:
    def __init__(self, document, folder):
        self.document = document
        self.folder = folder
        self.pending = {}  # module file -> line of its block, for modules that no command has named yet
        self.failures = []

    def fail(self, line, what, expected, actual):
        self.failures.append(
            f"{self.document}:{line}: {what}\n--- shown\n{expected}\n--- written by vekck\n{actual}\n"
        )

    def run(self, command):
        result = subprocess.run(
            command, shell=True, cwd=self.folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60
        )
        return without_trailing_blanks(result.stdout.decode("utf-8", "replace").splitlines())

    def check_alone(self, file, line):
        output = self.run(f"vekck {shlex.quote(file)}")
        if output.splitlines()[-1:] != [NO_ERRORS]:
            self.fail(line, f"{file} is shown as a correct module", NO_ERRORS, output)

    def save_module(self, block):
        name = MODULE_HEADER.search("\n".join(block.lines)).group(1)
        file = name + ".vek"
        if file in self.pending:
            self.check_alone(file, self.pending[file])
        (self.folder / file).write_text("\n".join(block.lines) + "\n")
        self.pending[file] = block.first_line

    def run_transcript(self, block):
        for line, command, expected in transcript_steps(block):
            for word in shlex.split(command):
                self.pending.pop(word, None)
                self.pending.pop(word + ".vek", None)
            output = self.run(command)
            shown = without_trailing_blanks(expected)
            if output != shown:
                self.fail(line, f"$ {command}", shown, output)

    def read(self, text):
        for block in blocks_of(text):
            if block.kind == "vek" and MODULE_HEADER.search("\n".join(block.lines)):
                self.save_module(block)
            elif block.kind == "console":
                self.run_transcript(block)
        for file, line in self.pending.items():
            self.check_alone(file, line)


def check(root, document):
    with tempfile.TemporaryDirectory() as scratch:
        mirror = Path(scratch)
        shutil.copytree(root / "examples", mirror / "examples", ignore=shutil.ignore_patterns("*.md"))
        folder = mirror / document.parent
        folder.mkdir(parents=True, exist_ok=True)
        reader = Reader(document, folder)
        reader.read((root / document).read_text())
        return reader.failures


def main(arguments):
    root = Path(arguments[0]).resolve()
    failures = [failure for document in arguments[1:] for failure in check(root, Path(document))]
    sys.stdout.write("\n".join(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
