#!/usr/bin/env python3
"""Checks the layering of the program's source against cmake/layers.txt.

Every `#include "..."` of a file of a layered folder may name a file of its own folder or of a
folder of a lower layer. An include of a higher layer, of another folder of the same layer, or of a
folder of the source root outside the table (tests/, media/, ...) is reported with its file and
line, and the check fails. The README's layer table must be the table of cmake/layers.txt.

  check_layers.py [--root DIR]                  check the includes and the README's table
  check_layers.py [--root DIR] --write-readme   rewrite the README's table from cmake/layers.txt
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(rb'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc")
README_HEADER = "| layer | folder | what it holds |"


def read_layers(root):
    """[(layer, folder, what it holds)] from cmake/layers.txt, in its order."""
    path = os.path.join(root, "cmake", "layers.txt")
    rows = []
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = [field.strip() for field in line.split("|", 2)]
            if len(fields) != 3 or not fields[0].isdigit() or not fields[1]:
                raise SystemExit("%s:%d: expected 'layer | folder | what it holds'" % (path, number))
            rows.append((int(fields[0]), fields[1].strip("/"), fields[2]))
    return rows


def folder_of(path, folders):
    """The layered folder a root-relative path lies in (the longest that holds it), or None."""
    best = None
    for folder in folders:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def check_includes(root, rows):
    layer = {folder: number for number, folder, _ in rows}
    folders = list(layer)
    top_level = {entry for entry in os.listdir(root)
                 if os.path.isdir(os.path.join(root, entry)) and not entry.startswith(".")}
    faults = []
    for folder in folders:
        directory = os.path.join(root, folder)
        for name in sorted(os.listdir(directory)):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            source = folder + "/" + name
            with open(os.path.join(directory, name), "rb") as file:
                lines = file.read().split(b"\n")
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1).decode("utf-8", "replace")
                # Quoted includes name files from the source root; one without a folder, or whose
                # first part is no folder of the source root, lies beside the file or outside.
                if "/" not in included or included.split("/", 1)[0] not in top_level:
                    target = os.path.normpath(os.path.join(folder, included))
                    if not os.path.exists(os.path.join(root, target)):
                        continue
                else:
                    target = os.path.normpath(included)
                target_folder = folder_of(target, folders)
                where = "%s:%d: " % (source, number)
                if target_folder is None:
                    faults.append(where + 'includes "%s", outside the layered folders' % included)
                elif layer[target_folder] > layer[folder]:
                    faults.append(where + 'includes "%s": %s/ (layer %d) is above %s/ (layer %d)'
                                  % (included, target_folder, layer[target_folder], folder, layer[folder]))
                elif layer[target_folder] == layer[folder] and target_folder != folder:
                    faults.append(where + 'includes "%s": %s/ is beside %s/ in layer %d, not beneath it'
                                  % (included, target_folder, folder, layer[folder]))
    return faults


def readme_table(rows):
    """The README's table: one row a layer, its folders and what they hold joined."""
    grouped = {}
    for number, folder, what in rows:
        grouped.setdefault(number, []).append((folder, what))
    lines = [README_HEADER, "|---|---|---|"]
    for number in sorted(grouped):
        folders = ", ".join("`%s/`" % folder for folder, _ in grouped[number])
        lines.append("| %d | %s | %s |" % (number, folders, "; ".join(what for _, what in grouped[number])))
    return lines


def readme_table_span(readme_lines):
    """(first, end, indent) of the layer table in the README's lines."""
    for first, line in enumerate(readme_lines):
        if line.strip() == README_HEADER:
            indent = line[:len(line) - len(line.lstrip())]
            end = first
            while end < len(readme_lines) and readme_lines[end].strip().startswith("|"):
                end += 1
            return first, end, indent
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--write-readme", action="store_true")
    options = parser.parse_args()
    root = os.path.abspath(options.root)
    rows = read_layers(root)

    readme_path = os.path.join(root, "README.md")
    with open(readme_path, encoding="utf-8") as file:
        readme = file.read().split("\n")
    span = readme_table_span(readme)
    if span is None:
        print("README.md: no layer table (a line '%s')" % README_HEADER, file=sys.stderr)
        return 1
    first, end, indent = span
    wanted = [indent + line for line in readme_table(rows)]
    if options.write_readme:
        readme[first:end] = wanted
        with open(readme_path, "w", encoding="utf-8") as file:
            file.write("\n".join(readme))
        return 0

    faults = check_includes(root, rows)
    if readme[first:end] != wanted:
        faults.append("README.md:%d: the layer table differs from cmake/layers.txt "
                      "(scripts/check_layers.py --write-readme rewrites it)" % (first + 1))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("check_layers: %d fault(s); the layers are in cmake/layers.txt" % len(faults), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
