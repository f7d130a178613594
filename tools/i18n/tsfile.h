// SPDX-License-Identifier: MIT
#pragma once
// Reads a Qt Linguist catalogue (.ts): its language and each message with its translation.

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

namespace tsfile {

struct Message {
    QString context;
    QString source;
    QString disambiguation; // lupdate's <comment>: part of what identifies the message
    QString translation;
    QString type; // empty for a finished translation; "unfinished", "vanished" or "obsolete"
};

struct Catalogue {
    QString language;
    QList<Message> messages;
};

// The catalogue in the file, or nothing with the reason in *error.
inline std::optional<Catalogue> read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    Message *message = nullptr;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message"))
            message = nullptr;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name") && !message) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            catalogue.messages.append({context, {}, {}, {}, {}});
            message = &catalogue.messages.last();
        } else if (message && name == QLatin1String("source")) {
            message->source = xml.readElementText();
        } else if (message && name == QLatin1String("comment")) {
            message->disambiguation = xml.readElementText();
        } else if (message && name == QLatin1String("translation")) {
            message->type = xml.attributes().value(QLatin1String("type")).toString();
            message->translation = xml.readElementText();
        } else if (message) {
            xml.skipCurrentElement(); // translator comments, locations
        }
    }
    if (xml.hasError()) {
        *error = path + QStringLiteral(": ") + xml.errorString();
        return std::nullopt;
    }
    return catalogue;
}

} // namespace tsfile
