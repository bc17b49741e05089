#!/usr/bin/env python3
"""Write the typed C++ records of the tables and views that the SQL files declare.

usage: generate_records.py OUTPUT_FOLDER FILE.sql ...

The marks that this program reads are described in database/README.md.
"""
import json
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

MARK = re.compile(
    r'--@ (?P<label>\w+) +(?P<prefix>\w+) +"(?P<noun>[^"]+)"(?: +key \((?P<key>[^)]*)\))?(?: +like (?P<like>\w+))? *$'
)
CREATE = re.compile(r"^create (?:unlogged )?(table|view) (\w+) *\(", re.I | re.M)
COLUMN = re.compile(r"(\w+) +(\w+)(?: *\((\d+)(?:, *(\d+))?\))?(.*)")
CONSTRAINT = re.compile(r"(constraint|primary key|foreign key|unique|check|exclude)\b", re.I)
KINDS = {
    "varchar": "Text", "text": "Text", "smallint": "Integer", "integer": "Integer", "bigint": "Integer",
    "numeric": "Decimal", "date": "Date", "time": "Time", "timestamp": "Timestamp",
}
INTEGER_BITS = {"smallint": 16, "integer": 32, "bigint": 64}
NOTICE = "// Generated from the SQL declarations in database/. Do not edit.\n"


class DeclarationError(Exception):
    pass


@dataclass
class Column:
    name: str
    kind: str
    size: int
    places: int
    nullable: bool
    source: str
    references: str
    check: str


@dataclass
class Shape:
    """The columns and key of a CREATE statement, which become one record type."""
    name: str
    header: str
    is_view: bool
    columns: list = field(default_factory=list)
    key: list = field(default_factory=list)


@dataclass
class Buffer:
    label: str
    prefix: str
    noun: str
    sql_name: str
    shape: Shape


def enclosed(text, start):
    """The text between the parenthesis at `start` and its partner."""
    depth = 0
    for at in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[at], 0)
        if depth == 0:
            return text[start + 1:at]
    raise DeclarationError("a parenthesis is never closed")


def top_level_items(text):
    items, depth = [""], 0
    for character in text:
        depth += {"(": 1, ")": -1}.get(character, 0)
        if character == "," and depth == 0:
            items.append("")
        else:
            items[-1] += character
    return [" ".join(item.split()) for item in items]


def names(text):
    return [name.strip() for name in text.split(",")]


def parse_column(item):
    match = COLUMN.fullmatch(item)
    if not match or match[2].lower() not in KINDS:
        raise DeclarationError(f"no known type in '{item}'")
    name, sql_type, size, places, rest = match.groups()
    sql_type, words = sql_type.lower(), rest.lower()
    if sql_type == "numeric" and not size:
        raise DeclarationError(f"{name} needs a precision")
    references = re.search(r"\breferences (\w+)(?! *\()\b", rest, re.I)
    check = re.search(r"\bcheck *\(", rest, re.I)
    return Column(
        name=name,
        kind=KINDS[sql_type],
        size=INTEGER_BITS.get(sql_type, int(size or 0)),
        places=int(places or 0),
        nullable="not null" not in words,
        source="Identity" if "as identity" in words else "Computed" if "generated always" in words else "Given",
        references=references[1] if references else "",
        check=enclosed(rest, check.end() - 1) if check else "",
    )


def parse_shape(statement, header, key):
    create = CREATE.search(statement)
    if not create:
        raise DeclarationError("no CREATE TABLE or CREATE VIEW with a column list follows the mark")
    shape = Shape(create[2], header, create[1].lower() == "view", key=names(key) if key else [])
    body = re.sub(r"(\w+)(,?) *--: *(\w+(?:\([\d, ]+\))?).*", r"\1 \3\2", statement[create.end() - 1:])
    for item in top_level_items(enclosed(re.sub(r"--.*", "", body), 0)):
        if not CONSTRAINT.match(item):
            shape.columns.append(parse_column(item))
            if "primary key" in item.lower():
                shape.key = [shape.columns[-1].name]
        elif primary := re.search(r"primary key *\(([^)]*)\)", item, re.I):
            shape.key = names(primary[1])

    positions = {column.name.lower(): at for at, column in enumerate(shape.columns)}
    if not shape.key or any(name.lower() not in positions for name in shape.key):
        raise DeclarationError(f"{shape.name} needs a key made of its own columns")
    shape.key = [positions[name.lower()] for name in shape.key]
    for at in shape.key:
        shape.columns[at].nullable = False
    return shape


def parse_file(path, header, shapes):
    text, buffers = path.read_text(), []
    for line in re.finditer(r"^--@.*$", text, re.M):
        try:
            mark = MARK.match(line[0])
            if not mark:
                raise DeclarationError('a mark reads: --@ LABEL PREFIX "noun" [key (...)] [like Table]')
            if mark["like"]:
                if mark["like"].lower() not in shapes:
                    raise DeclarationError(f"{mark['like']} is not declared before this line")
                shape, sql_name = shapes[mark["like"].lower()], mark["label"]
            else:
                parsed = parse_shape(text[line.end():], header, mark["key"])
                shape = shapes.setdefault(parsed.name.lower(), parsed)
                sql_name = shape.name
            buffers.append(Buffer(mark["label"], mark["prefix"], mark["noun"], sql_name, shape))
        except DeclarationError as error:
            sys.exit(f"{path}:{text.count(chr(10), 0, line.start()) + 1}: {error}")
    return buffers


def header_text(header, shapes, buffers):
    includes = sorted({b.shape.header for b in buffers} - {header})
    lines = [NOTICE, "#pragma once", '#include "platform/tables/record.h"']
    lines += [f'#include "records/{name}.h"' for name in includes]
    lines.append("namespace stkbas {")
    for shape in shapes:
        lines += [f"struct {shape.name}Record final : Record {{", f"    explicit {shape.name}Record(const TableInfo& table);"]
        lines += [f"    {c.kind}Field {c.name}{{*this}};" for c in shape.columns]
        lines.append("};")
    for b in buffers:
        lines.append(f"extern const Table<{b.shape.name}Record> {b.prefix};")
        if b.label != b.prefix:
            lines.append(f"inline constexpr const auto& {b.label} = {b.prefix};")
    return "\n".join(lines + ["}", ""])


def source_text(headers, shapes, buffers):
    lines = [NOTICE] + [f'#include "records/{name}.h"' for name in headers] + ["namespace stkbas {"]
    for shape in shapes:
        lines.append(f"{shape.name}Record::{shape.name}Record(const TableInfo& table) : Record{{table}} {{}}")
        lines.append(f"constexpr ColumnInfo {shape.name}Columns[] = {{")
        lines += [
            f'    {{"{c.name}", {{Kind::{c.kind}, {c.size}, {c.places}}}, {json.dumps(c.nullable)}, '
            f'ColumnInfo::{c.source}, "{c.references}", {json.dumps(c.check)}}},'
            for c in shape.columns
        ]
        lines += ["};", f"constexpr std::size_t {shape.name}Key[] = {{{', '.join(map(str, shape.key))}}};"]
    for b in buffers:
        name = b.shape.name
        lines.append(
            f'constinit const Table<{name}Record> {b.prefix}{{{{"{b.label}", "{b.prefix}", "{b.sql_name}", '
            f'"{b.noun}", {json.dumps(b.shape.is_view)}, {name}Columns, {name}Key, '
            f'[]() -> Record& {{ return *{b.prefix}; }}}}}};'
        )
    lines.append(f"constexpr const TableInfo* declared[] = {{{', '.join('&' + b.prefix for b in buffers)}}};")
    lines.append("std::span<const TableInfo* const> declaredTables() { return declared; }")
    return "\n".join(lines + ["}", ""])


def write_if_changed(path, text):
    """An untouched header keeps its time, so that only the users of a changed table are compiled again."""
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main(output, *files):
    output = Path(output)
    output.mkdir(parents=True, exist_ok=True)
    shapes, buffers, headers = {}, [], []
    for path in map(Path, files):
        header = re.sub(r"^\d+_", "", path.stem) + ("_views" if path.parent.name == "views" else "")
        declared = parse_file(path, header, shapes)
        own = [shape for shape in shapes.values() if shape.header == header]
        write_if_changed(output / f"{header}.h", header_text(header, own, declared))
        buffers += declared
        headers.append(header)
    write_if_changed(output / "records.cpp", source_text(headers, shapes.values(), buffers))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
