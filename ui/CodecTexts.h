// SPDX-License-Identifier: MIT
#pragma once
// The codec's texts that the window and the web page show (and the refusal box's title, which
// goes with them), each paired with the same English as a text for translators. The codec keeps
// its English, which velmar-cli prints and scripts read; the window and the page show the
// user's language. The window takes every codec text it shows from here, and
// looks it up while it builds, so that a codec text without an entry does not build.

#include "codec/explain.h"
#include "codec/messages.h"
#include "codec/record.h"
#include "identity/identity.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace CodecTexts {

// The translation context of these texts and of the window's own.
inline constexpr char Context[] = "frmVelmar";

struct Entry {
    std::string_view codec;
    const char *source; // the same English, where lupdate finds it
};

inline constexpr Entry Entries[] = {
    //: A title circuit of the game, on the first of the three option buttons. These are the
    //: game's own words: keep them as the game shows them, unless the players of your
    //: language know the circuits by other names. Captions here stay short: the buttons are
    //: narrow.
    {velmar::CircuitNames[velmar::Minor], QT_TRANSLATE_NOOP("frmVelmar", "Minor")},
    //: A title circuit of the game, on the second option button (see "Minor").
    {velmar::CircuitNames[velmar::Major], QT_TRANSLATE_NOOP("frmVelmar", "Major")},
    //: The last title circuit of the game, for the world title, on the third option button
    //: (see "Minor").
    {velmar::CircuitNames[velmar::World], QT_TRANSLATE_NOOP("frmVelmar", "World")},
    //: The status line under the password: the game takes this password and the record it
    //: holds (at least 3 wins, and no more KOs than wins).
    {velmar::StatusValid, QT_TRANSLATE_NOOP("frmVelmar", "Password Valid.")},
    //: The status line under the password: the password is right, but the game will not let
    //: the fighter play on with this record (fewer than 3 wins, or more KOs than wins).
    {velmar::StatusNotWorkable, QT_TRANSLATE_NOOP("frmVelmar", "Password Not Workable.")},
    //: Message box text when a typed password is refused: its digits do not add up, or it
    //: holds no record.
    {velmar::RefusalText, QT_TRANSLATE_NOOP("frmVelmar", "Invalid Checksum!")},
    //: Title of the message box that refuses a typed password.
    {velmar::RefusalTitle, QT_TRANSLATE_NOOP("frmVelmar", "Password Error")},
    // Shown by the web page only, whose texts share these catalogues.
    //: Web page: under "Invalid Checksum!", when no valid password differs from the refused one
    //: by a single change (a digit changed, added, dropped, or two neighbours swapped).
    {velmar::NothingToRepairText, QT_TRANSLATE_NOOP("frmVelmar", "No valid password is one change away.")},
    //: Web page: under "Invalid Checksum!", when the typed text has too few or too many digits
    //: to look for a valid password near it. The page starts it with a capital letter and ends
    //: it with a full stop where it has none.
    {velmar::RepairNeedsText, QT_TRANSLATE_NOOP("frmVelmar", "repair needs 9, 10 or 11 digits")},
    //: Web page: after a valid password in the list of repairs of a refused one, how the typed
    //: digits become it. Here: no change, the digits as typed.
    {velmar::ChangeNone, QT_TRANSLATE_NOOP("frmVelmar", "none")},
    //: Web page, a repair's change (see "none"): the digit at place %1 (counted from 1, from the
    //: left) was %2 and becomes %3.
    {velmar::ChangeReplaced, QT_TRANSLATE_NOOP("frmVelmar", "digit %1: %2 -> %3")},
    //: Web page, a repair's change (see "none"): the neighbouring digits at places %1 and %2 trade
    //: places.
    {velmar::ChangeSwapped, QT_TRANSLATE_NOOP("frmVelmar", "digits %1 and %2 swapped")},
    //: Web page, a repair's change (see "none"): the digit %2 is added, to stand at place %1.
    {velmar::ChangeInserted, QT_TRANSLATE_NOOP("frmVelmar", "digit %1 inserted: %2")},
    //: Web page, a repair's change (see "none"): the typed digit at place %1, a %2, is dropped.
    {velmar::ChangeRemoved, QT_TRANSLATE_NOOP("frmVelmar", "digit %1 removed: %2")},
    //: Web page, a repair's change (see "none"): the typed text's digits alone, without the
    //: dashes, dots or other characters between them, are the password.
    {velmar::DigitsAloneChange, QT_TRANSLATE_NOOP("frmVelmar", "digits alone")},
    //: Web page, Explain section: the password's fields, each followed by its value. Lower
    //: case, short.
    {velmar::FieldNames[0], QT_TRANSLATE_NOOP("frmVelmar", "wins")},
    //: Web page, Explain section: a field (see "wins"), the knock-out wins.
    {velmar::FieldNames[1], QT_TRANSLATE_NOOP("frmVelmar", "KOs")},
    //: Web page, Explain section: a field (see "wins"), the six-bit check of the other fields.
    {velmar::FieldNames[2], QT_TRANSLATE_NOOP("frmVelmar", "checksum")},
    //: Web page, Explain section: a field (see "wins"), the title circuit's number.
    {velmar::FieldNames[3], QT_TRANSLATE_NOOP("frmVelmar", "circuit")},
    //: Web page, Explain section: a field (see "wins"), the fights lost.
    {velmar::FieldNames[4], QT_TRANSLATE_NOOP("frmVelmar", "losses")},
    //: Web page, Explain section, under a password taken apart: the Decode button accepts it.
    {velmar::ChecksumMatches, QT_TRANSLATE_NOOP("frmVelmar", "every check passes")},
    //: Web page, Explain section: why a password is refused. The last digit, at place %1 (10),
    //: is %2, which no scheme's key gives there.
    {velmar::RefusedTenthDigit, QT_TRANSLATE_NOOP("frmVelmar", "digit %1 is %2, which names no scheme")},
    //: Web page, Explain section: why a password is refused. The digit at place %1 less the
    //: key's digit gives the raw digit %2, more than three bits hold (more than %3, 7).
    {velmar::RefusedRawDigit, QT_TRANSLATE_NOOP("frmVelmar", "digit %1: raw digit %2 is above %3")},
    //: Web page, Explain section: why a password is refused. It carries the checksum %1; its
    //: wins, losses and KOs call for %2.
    {velmar::RefusedChecksum, QT_TRANSLATE_NOOP("frmVelmar", "checksum read %1, expected %2")},
    //: Web page, Explain section: why a password is refused. It holds %1 wins, and the window
    //: has no more than %2.
    {velmar::RefusedWins, QT_TRANSLATE_NOOP("frmVelmar", "wins %1 is above %2")},
    //: Web page, Explain section: as "wins %1 is above %2", for the KOs.
    {velmar::RefusedKos, QT_TRANSLATE_NOOP("frmVelmar", "KOs %1 is above %2")},
    //: Web page, Explain section: as "wins %1 is above %2", for the circuit's number.
    {velmar::RefusedCircuit, QT_TRANSLATE_NOOP("frmVelmar", "circuit %1 is above %2")},
    //: Web page, Explain section: as "wins %1 is above %2", for the losses.
    {velmar::RefusedLosses, QT_TRANSLATE_NOOP("frmVelmar", "losses %1 is above %2")},
};

// The words for translators are the codec's English, letter for letter: in English the window
// shows exactly what velmar-cli prints.
static_assert(std::all_of(std::begin(Entries), std::end(Entries),
                          [](const Entry &e) { return e.codec == std::string_view(e.source); }),
              "each entry's words are its codec text");

constexpr const char *findSource(std::string_view codec)
{
    for (const Entry &e : Entries) {
        if (e.codec == codec)
            return e.source;
    }
    return nullptr;
}

// Evaluated while the program builds: a text without an entry stops the build here.
consteval const char *translatable(std::string_view codec)
{
    const char *const source = findSource(codec);
    if (source == nullptr)
        throw "a codec text that the window shows needs an entry in CodecTexts::Entries";
    return source;
}

// The circuits' captions by circuit number.
inline constexpr std::array<const char *, velmar::CircuitNames.size()> CircuitSources = [] {
    std::array<const char *, velmar::CircuitNames.size()> sources{};
    for (std::size_t i = 0; i < velmar::CircuitNames.size(); ++i)
        sources[i] = findSource(velmar::CircuitNames[i]);
    return sources;
}();
static_assert(std::none_of(CircuitSources.begin(), CircuitSources.end(), [](const char *s) { return s == nullptr; }),
              "every circuit needs an entry in CodecTexts::Entries");

// A text of the table in the user's language.
inline QString shown(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

} // namespace CodecTexts
