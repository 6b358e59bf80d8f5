#!/usr/bin/env python3
"""Check of the floors: a file under src/ may include its own floor and those below it.
An upward include fails the check unless it stands on the exception list
(scripts/floors-exceptions.txt: "file included-header  reason"). A listed exception that
no longer occurs fails too, so the list stays true.
Nor may a header (or a source file) declare a free function that only a higher floor
defines: a lower floor would call up through it without an include showing it. The
declarations are read without a compiler, at namespace scope, by name.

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


def sources(root):
    """(path relative to root, floor, text) of every .h and .cpp file on a floor of src/."""
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            own = rel.split("/")[1]
            if own in RANK:
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield rel, own, f.read()


def upward_includes(root):
    found = []
    for rel, own, text in sources(root):
        for line in text.splitlines():
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1).split("/")[0]
            if target in RANK and RANK[target] > RANK[own]:
                found.append((rel, m.group(1)))
    return found


COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
PREPROCESSOR = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.M)
IDENT = re.compile(r'[A-Za-z_]\w*')
TYPE = re.compile(r'\s*(template\s*<.*>\s*)?(class|struct|union|enum)\b', re.S)
NOT_A_FUNCTION = {"if", "for", "while", "switch", "return", "sizeof", "decltype", "alignas", "static_assert",
                  "noexcept", "operator", "requires", "typedef", "using", "friend", "template"}


def plain_code(text):
    """The text without comments, preprocessor lines and the contents of literals."""
    text = COMMENT.sub(lambda m: " " if m.group(0).startswith("/") else '""', text)
    return PREPROCESSOR.sub("", text)


def function_name(statement):
    """The unqualified name of the function a namespace-scope statement declares or
    defines, or None (variables, types, aliases, qualified members, macros)."""
    head = statement.strip()
    if not head or IDENT.match(head) and IDENT.match(head).group(0) in NOT_A_FUNCTION:
        return None
    depth = 0
    for i, c in enumerate(head):
        if c == "<":
            depth += 1
        elif c == ">":
            depth = max(0, depth - 1)
        elif c == "=" and depth == 0:
            return None  # a variable with an initialiser
        elif c == "(" and depth == 0:
            if head[i + 1:].lstrip().startswith(("*", "&")):
                return None  # a pointer to a function
            before = head[:i].rstrip()
            m = re.search(r'(::\s*)?~?([A-Za-z_]\w*)$', before)
            if not m or m.group(1) or m.group(2) in NOT_A_FUNCTION:
                return None
            rest = before[:m.start()].strip()
            if not rest or rest.endswith(("(", ",")):
                return None  # a call or a macro, no return type
            return m.group(2)
    return None


def functions(text):
    """(declared, defined): names of the free functions a file declares without a body
    and those it defines, at namespace scope (not in classes or anonymous namespaces)."""
    code = plain_code(text)
    declared, defined = set(), set()
    # Per open brace: "ns" (a named namespace: its scope counts), "anon" or "body" (do not).
    stack = []
    start = 0
    for i, c in enumerate(code):
        if c not in "{};":
            continue
        statement = code[start:i]
        start = i + 1
        at_namespace_scope = all(k == "ns" for k in stack)
        is_type = TYPE.match(statement)
        if c == "{":
            if re.match(r'\s*(inline\s+)?namespace\b', statement) and "(" not in statement:
                stack.append("ns" if re.search(r'namespace\s+\w', statement) else "anon")
            elif re.match(r'\s*extern\s*""\s*$', statement):
                stack.append("ns")
            else:
                name = function_name(statement) if at_namespace_scope and not is_type else None
                if name:
                    defined.add(name)
                stack.append("body")
        elif c == "}":
            if stack:
                stack.pop()
        elif at_namespace_scope:
            name = None if is_type else function_name(statement)
            if name:
                declared.add(name)
    return declared, defined


def upward_declarations(root):
    """(file, function, floor) for every file that declares a function which no file of
    its own floor or below defines, but one of a higher floor does."""
    declared, defined = [], {}
    for rel, own, text in sources(root):
        dec, fun = functions(text)
        for n in fun:
            defined.setdefault(n, set()).add(RANK[own])
        declared += [(rel, n, RANK[own]) for n in sorted(dec - fun)]
    found = []
    for rel, n, floor in declared:
        floors = defined.get(n)
        if floors and min(floors) > floor:
            found.append((rel, n, FLOORS[min(floors)]))
    return sorted(found)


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
    upward = upward_declarations(root)
    for h, n, floor in upward:
        print(f"floors: {h} declares {n}, which only the floor {floor} above it defines")
    print(f"floors: {len(found)} upward includes, {len(listed)} exceptions listed, "
          f"{len(upward)} upward declarations")
    return 1 if wrong or stale or upward else 0


if __name__ == "__main__":
    sys.exit(main())
