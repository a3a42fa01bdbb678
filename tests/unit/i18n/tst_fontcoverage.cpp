#include "i18n/applocalizations.h"
#include "i18n/apptranslations.h"
#include "i18n/supportedlanguages.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

namespace {
struct Shaped {
    QStringList missing;  // texts of runs that fell back to the missing-glyph box
    QStringList families; // fonts the text ended up in
};

// Shapes the text as the interface does (font merging across fallbacks) and reports every glyph that no
// installed font could supply: glyph 0 is the font's .notdef box.
Shaped shape(const QString &text, const QFont &font) {
    Shaped result;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (!result.families.contains(family))
            result.families << family;
        const auto glyphs = run.glyphIndexes();
        if (std::find(glyphs.cbegin(), glyphs.cend(), 0u) != glyphs.cend())
            result.missing << QStringLiteral("%1 in %2").arg(text, family);
    }
    return result;
}

// Every text a language shows: its name and all its messages, straight from its translation file.
QStringList textsOf(const QString &code) {
    QFile file(QStringLiteral(ORVINA_SOURCE_DIR "/src/i18n/translations/orvina_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot open %s", qPrintable(file.fileName()));
    static const QRegularExpression translation(QStringLiteral("<translation>([^<]*)</translation>"));
    QStringList texts;
    for (const auto &language : supportedLanguages())
        if (language.code == code)
            texts << language.name;
    const QString content = QString::fromUtf8(file.readAll());
    for (auto it = translation.globalMatch(content); it.hasNext();)
        texts << it.next().captured(1).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return texts;
}

QImage render(const QString &text, const QFont &font) {
    QImage image(900, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect().adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeading, text);
    return image;
}
} // namespace

class TestFontCoverage : public QObject {
    Q_OBJECT

private slots:
    // The detector itself: an unassigned code point has no glyph in any font.
    void missingGlyphIsDetected() {
        QVERIFY(!shape(QStringLiteral("A\u0378"), QGuiApplication::font()).missing.isEmpty());
        QVERIFY(shape(QStringLiteral("A"), QGuiApplication::font()).missing.isEmpty());
    }

    // Each language as the interface shows it: after the language is applied, in the application font.
    // Where the script has a font of its own, its letters must come from that font (Chinese in a
    // Simplified Chinese face, not in Japanese glyph forms).
    void everyLanguageRenders_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("scriptFamily");
        QTest::newRow("tr") << "tr"
                            << "";
        QTest::newRow("en") << "en"
                            << "";
        QTest::newRow("es") << "es"
                            << "";
        QTest::newRow("de") << "de"
                            << "";
        QTest::newRow("pt") << "pt"
                            << "";
        QTest::newRow("ru") << "ru"
                            << "";
        QTest::newRow("fr") << "fr"
                            << "";
        QTest::newRow("zh") << "zh"
                            << "Noto Sans CJK SC";
        QTest::newRow("ar") << "ar"
                            << "Noto Sans Arabic";
        QTest::newRow("hi") << "hi"
                            << "Noto Sans Devanagari";
    }
    void everyLanguageRenders() {
        QFETCH(QString, code);
        QFETCH(QString, scriptFamily);
        AppTranslations::apply(code);
        const QFont font = QGuiApplication::font();
        const QStringList texts = textsOf(code);
        QVERIFY(texts.size() > 100);
        QStringList missing;
        QStringList families;
        for (const QString &text : texts) {
            const Shaped shaped = shape(text, font);
            missing << shaped.missing;
            for (const QString &family : shaped.families)
                if (!families.contains(family))
                    families << family;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
        if (!scriptFamily.isEmpty()) {
            const QString name = texts.constFirst(); // the language's name, all in its own script
            QCOMPARE(shape(name, font).families, QStringList{scriptFamily});
        }

        // A picture per language for a person to look at.
        const AppLocalizations &catalogue = lookupAppLocalizations(code);
        const QString sample = QStringLiteral("%1 · %2 · %3")
                                   .arg(texts.constFirst(), catalogue.message("my_playlists"),
                                        catalogue.continueWatchingLabel("2", "5"));
        const QImage image = render(sample, font);
        QDir().mkpath(ORVINA_BINARY_DIR "/screenshots/i18n");
        QVERIFY(image.save(QStringLiteral(ORVINA_BINARY_DIR "/screenshots/i18n/%1.png").arg(code)));
        qInfo().noquote() << code << "renders with" << families.join(QStringLiteral(", "));
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestFontCoverage)
#include "tst_fontcoverage.moc"
