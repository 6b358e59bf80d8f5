#!/usr/bin/env python3
"""Include check of the floors: a file under src/ may include its own floor and those
below it. An upward include fails the check unless it stands on the exception list
(scripts/floors-exceptions.txt: "file included-header  reason"). A listed exception that
no longer occurs fails too, so the list stays true.

Usage: floors.py [ROOT]   (ROOT holds src/ and scripts/floors-exceptions.txt; default: the
project folder)
"""
import os
import re
import sys

# From the ground up; ui/ and qt/ folders belong to the floor of their parent.
FLOORS = ["jx_Lib", "model", "drawing", "analysis", "dynamics", "results", "stressstrain",
          "design", "listen", "pictures", "tools", "ablauf", "shell"]
RANK = {f: i for i, f in enumerate(FLOORS)}
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def upward_includes(root):
    found = []
    src = os.path.join(root, "src")
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            own = rel.split("/")[1]
            if own not in RANK:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1).split("/")[0]
                    if target in RANK and RANK[target] > RANK[own]:
                        found.append((rel, m.group(1)))
    return found


def exceptions(root):
    listed = {}
    path = os.path.join(root, "scripts", "floors-exceptions.txt")
    if not os.path.exists(path):
        return listed
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 2)
            if len(parts) < 3:
                sys.exit(f"floors: {path}:{n}: an exception needs file, header and reason")
            listed[(parts[0], parts[1])] = parts[2]
    return listed


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = upward_includes(root)
    listed = exceptions(root)
    wrong = [p for p in found if p not in listed]
    stale = [p for p in listed if p not in found]
    for f, h in wrong:
        print(f"floors: {f} includes {h}, a floor above its own")
    for f, h in stale:
        print(f"floors: exception {f} {h} no longer occurs: remove it from the list")
    print(f"floors: {len(found)} upward includes, {len(listed)} exceptions listed")
    return 1 if wrong or stale else 0


if __name__ == "__main__":
    sys.exit(main())
