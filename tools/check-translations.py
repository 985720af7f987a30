# SPDX-License-Identifier: MIT
"""Fails when the English catalogue is behind the sources: a text marked for
translation that the committed catalogue lacks (run tools/translations), a
text without English, or a Japanese text in src/ that is not marked for
translation at all. Usage: check-translations.py committed.ts refreshed.ts src/"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

# Japanese that is no text for the user: font family names.
NOT_SHOWN = {"ＭＳ Ｐゴシック"}

JAPANESE = re.compile(r"[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def messages(path):
    found = {}
    for context in ET.parse(path).getroot():
        name = context.findtext("name")
        for message in context.findall("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                translation.get("type") != "unfinished" and bool(translation.text))
    return found


def main(committed_path, refreshed_path, source_root):
    committed = messages(committed_path)
    refreshed = messages(refreshed_path)
    problems = []
    for key in refreshed.keys() - committed.keys():
        problems.append("not in the catalogue yet (run tools/translations): %s %r" % key)
    for key in committed.keys() - refreshed.keys():
        problems.append("in the catalogue but no longer in the sources: %s %r" % key)
    for key, translated in refreshed.items():
        if not translated:
            problems.append("no English for: %s %r" % key)
    sources = [source for _, source in refreshed]
    for path in sorted(pathlib.Path(source_root).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        code = COMMENT.sub("", path.read_text(encoding="utf-8"))
        for literal in LITERAL.findall(code):
            text = literal.replace("\\n", "\n")
            if JAPANESE.search(text) and text not in NOT_SHOWN and \
                    not any(text in source for source in sources):
                problems.append("%s: Japanese text not marked for translation: %r"
                                % (path, literal))
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        sys.exit(1)
    print("translations: %d texts, every one in English" % len(refreshed))


if __name__ == "__main__":
    main(*sys.argv[1:])
