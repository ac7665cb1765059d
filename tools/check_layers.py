#!/usr/bin/env python3
"""Fails when a folder of core/src includes a folder above it.

The folders form layers, lowest first. A file may include its own folder and
any folder of a lower layer; folders that share a layer know nothing of each
other. Run as `check_layers.py core/src`; it prints each breach as
`file:line: folder includes folder` and exits with 1 when there is one.
"""
import pathlib
import re
import sys

LAYERS = [
    ["util"],
    ["time", "concurrency"],
    ["json"],
    ["schema2"],
    ["state"],
    ["journal"],
    ["watcher"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def breaches(source_root):
    for path in sorted(source_root.rglob("*")):
        if path.suffix not in (".hpp", ".cpp", ".inc") or not path.is_file():
            continue
        folder = path.relative_to(source_root).parts[0]
        if folder not in RANK:
            yield f"{path}: folder {folder} has no layer; add it to LAYERS in {__file__}"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target not in RANK:
                yield f"{path}:{number}: {folder} includes {target}, which has no layer"
            elif target != folder and RANK[target] >= RANK[folder]:
                yield f"{path}:{number}: {folder} includes {target}, which is not below it"


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} SOURCE_ROOT", file=sys.stderr)
        return 2
    found = list(breaches(pathlib.Path(sys.argv[1])))
    for breach in found:
        print(breach)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
