// SPDX-License-Identifier: MIT
// The build's work on the window's translation catalogues, from the messages that lupdate finds
// in the sources (SOURCE.ts):
//
//   velmar-catalogues pseudo SOURCE.ts OUT.ts
//       writes the pseudo-locale en_XA: every text accented, about 40% longer and bracketed,
//       so that a text shown untranslated, or cut off at either end, stands out.
//   velmar-catalogues check SOURCE.ts CATALOGUE.ts...
//       checks that each catalogue translates every message of the sources, and nothing else,
//       with the same placeholders and one access key wherever the English has one.

#include "tools/i18n/tsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every error goes to standard error under the tool's name, one line each, so a build log shows
// which step failed.
void complain(const QString &text)
{
    std::fprintf(stderr, "velmar-catalogues: %s\n", qUtf8Printable(text));
}

// A look-alike with an accent for each ASCII letter, so that the text stays readable.
QChar accented(QChar c)
{
    // Each string must hold exactly 26 single-unit characters in alphabet order, because at()
    // indexes them by the letter's offset from 'a' or 'A'; 'c' takes index 2.
    static const QString Lower = u"ȧƀçđéƒğĥĩĵķŀɱñőƥɋřşŧũṽŵẋẏẑ"_s;
    static const QString Upper = u"ȦƁÇĐÉƑĞĤĨĴĶĿṀÑŐƤɊŘŞŦŨṼŴẊẎẐ"_s;
    if (c >= u'a' && c <= u'z')
        return Lower.at(c.unicode() - u'a');
    if (c >= u'A' && c <= u'Z')
        return Upper.at(c.unicode() - u'A');
    return c;
}

// Placeholders (%1, %L1, %n) stay as they are; "&" before a letter marks its access key and
// stays before the accented letter; "&&" is a plain ampersand.
QString pseudo(const QString &source)
{
    // The pattern is anchored and matched against the rest of the text from the '%', so only a
    // placeholder that starts there is kept whole; a lone '%' falls through and is copied
    // unchanged.
    static const QRegularExpression Placeholder(u"^%L?(\\d+|n)"_s);
    static const QString Tail = u"ŀőřéɱ ĩƥşũɱ đőŀőř şĩŧ ȧɱéŧ"_s;
    QString text;
    // This counts the characters a reader sees, leaving out placeholders and access-key marks; it
    // decides the padding.
    qsizetype shown = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == u'%') {
            const QRegularExpressionMatch m = Placeholder.match(QStringView(source).mid(i));
            if (m.hasMatch()) {
                text += m.captured();
                i += m.capturedLength() - 1;
                continue;
            }
        }
        // A trailing '&' has no following character, so it falls through and is copied as it is.
        if (c == u'&' && i + 1 < source.size()) {
            text += c;
            // The ++i consumes the character after '&', so "&&" yields one plain ampersand and
            // "&F" yields '&' before the accented F.
            text += source.at(++i) == u'&' ? u'&' : accented(source.at(i));
            ++shown;
            continue;
        }
        text += accented(c);
        ++shown;
    }
    // For "&File", shown is 4, so extra is ceil(1.6) = 2 and the result is "[&Ƒĩŀé ŀő]". The tail
    // repeats as often as a long text needs, and trimmed() may drop one trailing blank left by the
    // cut.
    const auto extra = static_cast<qsizetype>(std::ceil(0.4 * static_cast<double>(shown)));
    QString tail;
    while (tail.size() < extra)
        tail += Tail;
    tail.truncate(extra);
    return u"["_s + text + u" "_s + tail.trimmed() + u"]"_s;
}

// Messages are grouped into context elements as consecutive runs, so a context that comes back
// after another one opens a second element.
int writePseudo(const tsfile::Catalogue &source, const QString &outPath)
{
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        complain(outPath + u": "_s + out.errorString());
        return 1;
    }
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(u"<!DOCTYPE TS>"_s);
    xml.writeStartElement(u"TS"_s);
    xml.writeAttribute(u"version"_s, u"2.1"_s);
    xml.writeAttribute(u"language"_s, u"en_XA"_s);
    xml.writeAttribute(u"sourcelanguage"_s, u"en"_s);
    QString context;
    for (const tsfile::Message &m : source.messages) {
        if (m.context != context) {
            if (!context.isNull())
                xml.writeEndElement();
            context = m.context;
            xml.writeStartElement(u"context"_s);
            xml.writeTextElement(u"name"_s, context);
        }
        xml.writeStartElement(u"message"_s);
        xml.writeTextElement(u"source"_s, m.source);
        // The disambiguation goes into the message's comment element, where the TS format keeps
        // it.
        if (!m.disambiguation.isEmpty())
            xml.writeTextElement(u"comment"_s, m.disambiguation);
        xml.writeTextElement(u"translation"_s, pseudo(m.source));
        xml.writeEndElement();
    }
    if (!context.isNull())
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!out.flush()) {
        complain(outPath + u": "_s + out.errorString());
        return 1;
    }
    return 0;
}

// This is the key that matches a catalogue's messages to the sources, for example: Ctx "Open"
// (verb). The disambiguation keeps two equal English texts apart.
QString describe(const tsfile::Message &m)
{
    return m.context + u" \""_s + m.source + (m.disambiguation.isEmpty() ? u"\""_s : u"\" ("_s + m.disambiguation + u")"_s);
}

QStringList placeholders(const QString &text)
{
    // Sorting lets a translation reorder its placeholders: "%2 of %1" matches "%1 of %2". However,
    // "%L1" and "%1" still count as different. This pattern leaves out %n, so %n is not compared.
    static const QRegularExpression Placeholder(u"%L?\\d+"_s);
    QStringList found;
    for (const QRegularExpressionMatch &m : Placeholder.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

// The number of access-key marks: "&" before anything but another "&".
int accessKeys(const QString &text)
{
    // In "Save && &Quit" only the '&' before Q counts, because the skip passes over the second '&'
    // of the pair, and a '&' at the very end is never counted.
    int marks = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&')
                ++marks;
            ++i;
        }
    }
    return marks;
}

// velmar_pt_BR.ts is the catalogue of pt_BR.
QString languageOfFile(const QString &path)
{
    // For "velmar_pt_BR.ts" the base name is "velmar_pt_BR". Everything after the first
    // underscore, "pt_BR", is the language. A name with no underscore gives a null string.
    const QString base = QFileInfo(path).completeBaseName();
    const qsizetype underscore = base.indexOf(u'_');
    return underscore < 0 ? QString() : base.mid(underscore + 1);
}

int check(const tsfile::Catalogue &source, const QStringList &paths)
{
    // Equal keys collapse into one entry. The pointers refer into source.messages, which outlives
    // this function.
    QHash<QString, const tsfile::Message *> wanted;
    for (const tsfile::Message &m : source.messages)
        wanted.insert(describe(m), &m);
    if (wanted.isEmpty()) {
        complain(u"the sources hold no texts to translate"_s);
        return 1;
    }

    int faults = 0;
    // Faults are counted, not returned, so one run reports every problem in every catalogue.
    const auto fault = [&faults](const QString &path, const QString &what) {
        complain(QFileInfo(path).fileName() + u": "_s + what);
        ++faults;
    };
    for (const QString &path : paths) {
        QString error;
        const std::optional<tsfile::Catalogue> catalogue = tsfile::read(path, &error);
        if (!catalogue) {
            fault(path, error);
            continue;
        }
        if (catalogue->language != languageOfFile(path))
            fault(path, u"its language is \"%1\", its name says \"%2\""_s.arg(catalogue->language, languageOfFile(path)));
        QSet<QString> seen;
        for (const tsfile::Message &m : catalogue->messages) {
            const QString key = describe(m);
            seen.insert(key);
            if (!wanted.contains(key)) {
                fault(path, key + u": not in the sources any more (run the update_translations target)"_s);
                continue;
            }
            // A message with a non-empty type, such as an unfinished one, or with an empty
            // translation counts as untranslated and is not checked further.
            if (!m.type.isEmpty() || m.translation.isEmpty()) {
                fault(path, key + u": not translated"_s + (m.type.isEmpty() ? QString() : u" ("_s + m.type + u")"_s));
                continue;
            }
            if (placeholders(m.translation) != placeholders(m.source))
                fault(path, key + u": the translation's placeholders differ: \""_s + m.translation + u"\""_s);
            if (accessKeys(m.source) != accessKeys(m.translation))
                fault(path, key + u": the translation needs as many access keys (&) as the English: \""_s
                                 + m.translation + u"\""_s);
        }
        // A source message whose key never showed up in this catalogue is reported as missing.
        for (const tsfile::Message &m : source.messages) {
            if (!seen.contains(describe(m)))
                fault(path, describe(m) + u": missing (run the update_translations target)"_s);
        }
    }
    // Any fault at all makes the exit status 1.
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // "pseudo" takes exactly two paths. "check" needs the source and at least one catalogue.
    // Anything else gets the usage line and exit status 2.
    const bool pseudoCommand = args.size() == 3 && args.at(0) == u"pseudo";
    const bool checkCommand = args.size() >= 3 && args.at(0) == u"check";
    if (!pseudoCommand && !checkCommand) {
        complain(u"usage: velmar-catalogues pseudo SOURCE.ts OUT.ts | check SOURCE.ts CATALOGUE.ts..."_s);
        return 2;
    }
    QString error;
    // Both commands read the sources first, and an unreadable file ends the run with status 1.
    const std::optional<tsfile::Catalogue> source = tsfile::read(args.at(1), &error);
    if (!source) {
        complain(error);
        return 1;
    }
    return pseudoCommand ? writePseudo(*source, args.at(2)) : check(*source, args.mid(2));
}
