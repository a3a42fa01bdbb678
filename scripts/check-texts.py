#!/usr/bin/env python3
"""Fails when a text that reaches the screen bypasses the message catalogue, or when a language's
catalogue holds another language's text.

    scripts/check-texts.py [SOURCE_DIR]

1. QML: a text, title, message, placeholderText, ToolTip.text or tooltip binding, a custom *Text/*Title/
   *Message property, or the first argument of a message bar's show(), that holds a string literal with
   letters instead of a qsTrId() lookup.
2. C++: a literal handed to a screen sink (snackMessage, the error setters, m_errorMessage, the
   exceptions whose text the screens show), and any literal with Turkish or Spanish letters outside the
   diagnostic lines.
3. Keys: every qsTrId/qtTrId key written in the sources exists in the catalogue.
4. Catalogues: a key whose text in one language equals its Turkish or Spanish text in another one.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
LANGUAGES = ["tr", "en", "es", "de", "pt", "ru", "fr", "zh", "ar", "hi"]

# Texts that stay the same in every language by design: the brand and its fixed slogan.
ALLOWED_LITERALS = {"Orvina", "Plataforma exclusiva de Orvina"}

# Literals with Turkish letters that are not screen texts.
ALLOWED_CPP_LITERALS = set()

# Keys whose texts are rightly the same in two languages: words the languages truly share.
ALLOWED_SAME = {
    "*": {"slogan"},  # the same slogan everywhere by design
    "de/tr": {"movie_content_type"},  # "Film"
    "fr/tr": {"movie_content_type"},  # "Film"
    "en/es": {"director", "error_with_cause", "minutes", "series_plural"},
    "de/es": {"series_content", "series_content_type", "variant_number_format"},  # "Serie", "Variante"
    "es/fr": {"minutes", "variant_count_format", "variant_number_format", "variants"},
    "es/pt": {"cancel", "minutes", "connected", "connecting", "favorites", "format", "language", "m3u_playlist", "season",
              "season_number_format", "seasons_title", "see_all_favorites", "variant_count_format",
              "variant_number_format", "variants"},
}

QML_PROPERTY = re.compile(
    r"(?<![\w.])(?:property\s+\w+\s+)?"
    r"((?:ToolTip\.)?text|title|message|placeholderText|[a-z]\w*(?:Text|Title|Message|[tT]ool[tT]ip))\s*:\s*(.*)")
QML_SHOW = re.compile(r"\bmessageBar\.show\((.*)")
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"' r"|'((?:[^'\\]|\\.)*)'")
LOOKUP = re.compile(r"\b(?:qsTrId|qtTrId)\(\s*\"([^\"]*)\"")
COMPARISON = re.compile(r"(?:===|!==|==|!=)\s*$")
HEX_COLOUR = re.compile(r"#[0-9a-fA-F]{3,8}")

CPP_SINK = re.compile(
    r"\b(?:snackMessage|setError|_setError|setErrorMessage|setValidationError)\s*\("
    r"|\bm_\w*(?:[eE]rror|[mM]essage)\s*=[^=]"
    r"|\bthrow\s+FavoriteError\s*\(")
# A function definition's first line: "Type Class::name(" at the start of a line.
CPP_FUNCTION = re.compile(r"^[A-Za-z].*?\b(\w+)\s*\(.*\)\s*(?:const\s*)?\{?\s*$")
# Lower-case identifiers handed to a sink are keys or states ("online"), not texts.
IDENTIFIER = re.compile(r"[a-z][a-z0-9_]*")
CPP_LITERAL = re.compile(r'(?:QStringLiteral\(|u8?)?"((?:[^"\\]|\\.)*)"')
CPP_DIAGNOSTIC = re.compile(r"\b(?:printDiagnostic|qDebug|qInfo|qWarning|qCritical|qFatal)\b")
TURKISH_OR_SPANISH = re.compile(r"[çğıİöşüÇĞÖŞÜñÑáéíóú¿¡]")

problems = []


def letters(text):
    text = re.sub(r"\\u[0-9a-fA-F]{4}|\\.", "", text)
    return re.search(r"[^\W\d_]", text) is not None


def shown_literals(expression):
    """String literals of one binding's expression that would be shown as they are."""
    expression = LOOKUP.sub("qsTrId()", expression)
    for match in STRING.finditer(expression):
        text = match.group(1) if match.group(1) is not None else match.group(2)
        before = expression[: match.start()]
        after = expression[match.end():].lstrip()
        if COMPARISON.search(before) or after.startswith(("===", "!==", "==", "!=")):
            continue  # compared, not shown
        if not letters(text) or text in ALLOWED_LITERALS or HEX_COLOUR.fullmatch(text):
            continue
        yield text


def binding_expression(lines, index, start):
    """The binding from `start` on line `index`, followed over continuation lines, up to its end."""
    expression, depth = "", 0
    while index < len(lines):
        line = lines[index][start:]
        quote = None
        for position, char in enumerate(line):
            if quote:
                if char == "\\":
                    continue
                if char == quote:
                    quote = None
            elif char in "\"'":
                quote = char
            elif char in "([":
                depth += 1
            elif char in ")]":
                depth -= 1
            elif (char in ";}" and depth <= 0) or line.startswith("//", position):
                return expression + line[:position]
        expression += line
        nxt = lines[index + 1].lstrip() if index + 1 < len(lines) else ""
        ends_open = re.search(r"(\?|:|\+|\|\||&&|,|\()\s*$", line.rstrip())
        if depth <= 0 and not ends_open and not nxt.startswith(("?", ":", "+", "||", "&&", ".arg")):
            return expression
        index, start = index + 1, 0
    return expression


def check_qml():
    for path in sorted((ROOT / "src/qml").rglob("*.qml")):
        lines = path.read_text(encoding="utf-8").splitlines()
        for number, line in enumerate(lines):
            code = line.split("//", 1)[0] if '"' not in line else line
            for pattern in (QML_PROPERTY, QML_SHOW):
                for match in pattern.finditer(code):
                    start = match.start(match.lastindex)
                    expression = binding_expression(lines, number, start)
                    if pattern is QML_SHOW:
                        expression = expression.split(",", 1)[0]  # the colour argument is not a text
                    for text in shown_literals(expression):
                        problems.append(f"{path.relative_to(ROOT)}:{number + 1}: bare text {text!r}")


def strip_cpp_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group().count("\n"), text, flags=re.S)
    return re.sub(r'//[^\n"]*$', "", text, flags=re.M)


def check_cpp(keys):
    for path in sorted((ROOT / "src").rglob("*.cpp")):
        relative = str(path.relative_to(ROOT))
        if relative.startswith("src/i18n/"):
            continue  # language names are written in their own language
        function = ""
        lines = strip_cpp_comments(path.read_text(encoding="utf-8")).splitlines()
        for number, line in enumerate(lines, 1):
            definition = CPP_FUNCTION.match(line)
            if definition:
                function = definition.group(1)
            if CPP_DIAGNOSTIC.search(line):
                continue
            sink = CPP_SINK.search(line)
            if not sink and "validat" in function.lower() and re.search(r"\breturn\b", line):
                sink = re.search(r"\breturn\b", line)  # a validation's refusal is shown beside its field
            for match in CPP_LITERAL.finditer(line):
                text = match.group(1)
                if (relative, text) in ALLOWED_CPP_LITERALS or text in keys:
                    continue
                if TURKISH_OR_SPANISH.search(text):
                    problems.append(f"{relative}:{number}: Turkish or Spanish literal {text!r}")
                elif (sink and match.start() > sink.start() and letters(text) and text not in ALLOWED_LITERALS
                      and not IDENTIFIER.fullmatch(text)):
                    problems.append(f"{relative}:{number}: bare screen text {text!r}")


def read_catalogue(code):
    tree = ElementTree.parse(ROOT / f"src/i18n/translations/orvina_{code}.ts")
    return {m.get("id"): (m.findtext("translation") or "") for m in tree.iter("message")}


def check_keys(keys):
    for path in sorted(list((ROOT / "src").rglob("*.qml")) + list((ROOT / "src").rglob("*.cpp"))):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for key in LOOKUP.findall(line):
                if key not in keys:
                    problems.append(f"{path.relative_to(ROOT)}:{number}: unknown message key {key!r}")


def check_catalogues(catalogues):
    for source in ("tr", "es"):
        for other in LANGUAGES:
            if other == source or (other in ("tr", "es") and other < source):
                continue
            pair = "/".join(sorted((source, other)))
            for key, text in catalogues[source].items():
                if catalogues[other].get(key) != text or not letters(text):
                    continue
                if key in ALLOWED_SAME["*"] or key in ALLOWED_SAME.get(pair, ()):
                    continue
                problems.append(f"orvina_{other}.ts: {key!r} is the {source} text {text!r}")


def main():
    catalogues = {code: read_catalogue(code) for code in LANGUAGES}
    keys = set(catalogues["en"])
    check_qml()
    check_cpp(keys)
    check_keys(keys)
    check_catalogues(catalogues)
    for problem in problems:
        print(problem)
    print(f"check-texts: {len(problems)} problem(s)" if problems else "check-texts: every shown text is a catalogue lookup")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
