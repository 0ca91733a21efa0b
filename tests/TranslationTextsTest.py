#!/usr/bin/python3
"""What a translation says, language by language: no text left as the English one (beyond
the words a language keeps, listed in data/same-as-english.list), the desktop's and the
software centre's descriptions naming the keys the translated window plays, and each .po
file with its team and every entry translated and checked. Each fault is told with the
file, its line where it has one, and what mends it.
Usage: TranslationTextsTest.py source-dir"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

source = Path(sys.argv[1])
faults = []


def languages():
    return [line.strip() for line in (source / "po/LINGUAS").read_text().splitlines()
            if re.fullmatch(r"[A-Za-z_@]+", line.strip())]


def kept_as_english():
    """{language: texts that language keeps as the source has them}."""
    kept = {}
    for line in (source / "tests/data/same-as-english.list").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            language, text = line.split(None, 1)
            kept.setdefault(language, set()).add(text.strip())
    return kept


def window_texts(language):
    """The .ts file's (source, translation) pairs, as the window shows them."""
    ts = source / f"translations/quorvish_{language}.ts"
    pairs = []
    for message in ET.parse(ts).getroot().iter("message"):
        translation = message.find("translation")
        pairs.append((message.find("source").text or "", translation.text or ""))
    return ts, pairs


def po_entries(po):
    """The .po file's entries: (line of msgid, msgid, msgstr, flags), obsolete ones left out."""
    entries, current = [], None
    field = None
    flags = set()
    for number, line in enumerate(po.read_text().splitlines(), 1):
        if line.startswith("#,"):
            flags |= {flag.strip() for flag in line[2:].split(",")}
        elif line.startswith("msgid "):
            current = {"line": number, "msgid": "", "msgstr": "", "flags": flags}
            entries.append(current)
            flags = set()
            field = "msgid"
            current[field] += line[6:].strip()[1:-1]
        elif line.startswith("msgstr "):
            field = "msgstr"
            current[field] += line[7:].strip()[1:-1]
        elif line.startswith('"') and current is not None and field:
            current[field] += line.strip()[1:-1]
        elif not line.strip():
            field = None
    return entries


def mnemonic(text):
    found = re.search(r"&(?!&)(.)", text)
    return found.group(1).upper() if found else None


kept = kept_as_english()
for language in languages():
    same = kept.get(language, set())
    ts, pairs = window_texts(language)
    shown = {}
    for original, translation in pairs:
        shown[original] = translation
        if translation.replace("&", "") == original.replace("&", "") and original.replace("&", "") not in same:
            faults.append(f"{ts.relative_to(source)}: \"{original}\" is left in English: translate it, or list it "
                          f"for {language} in tests/data/same-as-english.list if {language} keeps it so")

    po = source / f"po/{language}.po"
    entries = po_entries(po)
    header = entries[0]["msgstr"] if entries and not entries[0]["msgid"] else ""
    team = re.search(r"Language-Team: ([^\\]*)\\n", header)
    if not team or not team.group(1).strip() or "LL@li.org" in team.group(1):
        faults.append(f"{po.relative_to(source)}: no Language-Team line in its header: name the language's team "
                      "and its address, as the other .po files do")
    for entry in entries[1:]:
        where = f"{po.relative_to(source)}:{entry['line']}"
        if not entry["msgstr"]:
            faults.append(f"{where}: \"{entry['msgid'][:60]}\" has no translation: translate it there "
                          f"(poedit {po.relative_to(source)})")
        elif "fuzzy" in entry["flags"]:
            faults.append(f"{where}: the translation of \"{entry['msgid'][:60]}\" is marked fuzzy: check it and "
                          "remove the mark (poedit's \"Needs work\")")
        elif entry["msgstr"] == entry["msgid"] and entry["msgid"] not in same:
            faults.append(f"{where}: \"{entry['msgid'][:60]}\" is left in English: translate it, or list it for "
                          f"{language} in tests/data/same-as-english.list if {language} keeps it so")

    # The descriptions name the keys, and must name those the translated window plays.
    keys = {
        "T or Alt+T plays Tails, H or Alt+H plays Heads": {mnemonic(shown.get("&Tails", "")),
                                                          mnemonic(shown.get("&Heads", ""))},
        "Alt+G opens the Game menu, Alt+A the about panel, Ctrl+Q quits": {mnemonic(shown.get("&Game", "")),
                                                                          mnemonic(shown.get("&About", ""))},
    }
    for entry in entries[1:]:
        if entry["msgid"] in keys and entry["msgstr"]:
            named = {letter.upper() for letter in re.findall(r"Alt\+(\w)", entry["msgstr"])}
            letters = keys[entry["msgid"]]
            if named != letters:
                faults.append(f"{po.relative_to(source)}:{entry['line']}: \"{entry['msgstr']}\" names Alt+"
                              f"{', Alt+'.join(sorted(named)) or 'nothing'}, but the {language} window plays "
                              f"Alt+{', Alt+'.join(sorted(l for l in letters if l))}: name the window's letters")

for fault in faults:
    print(f"FAIL: {fault}", file=sys.stderr)
if faults:
    sys.exit(1)
print(f"ok: {len(languages())} languages, their texts translated and their keys named as the window plays them")
