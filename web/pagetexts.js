// SPDX-License-Identifier: MIT
// The web page's texts in English, each with its translation context (and, where the window
// tells two alike texts apart, its disambiguation), for the site build
// (site.mjs), which looks each up in the window's catalogues (i18n/velmar_LANG.ts) and gives the
// page every language's. Written in the script form that lupdate reads (no module syntax), so
// that these texts can join the catalogues: those in the context frmVelmar are the window's own
// texts, whose translations the page shares; those in VelmarWeb are the page's alone.
// "&" marks an access key in the window's texts; the page drops it.
// Translator comments (//:) say where each text appears and what limits it; a third argument is
// a disambiguation, part of what names the message.

var pageTexts = {
    // The window's own texts, shown on the page as in the window.
    circuit: QT_TRANSLATE_NOOP('frmVelmar', 'Circuit'),
    wins: QT_TRANSLATE_NOOP('frmVelmar', 'Wins'),
    losses: QT_TRANSLATE_NOOP('frmVelmar', 'Losses'),
    kos: QT_TRANSLATE_NOOP('frmVelmar', 'KOs'),
    password: QT_TRANSLATE_NOOP('frmVelmar', 'Password'),
    decode: QT_TRANSLATE_NOOP('frmVelmar', 'Decode'),
    reset: QT_TRANSLATE_NOOP('frmVelmar', '&Reset'),
    about: QT_TRANSLATE_NOOP('frmVelmar', '&About'),
    emailAuthor: QT_TRANSLATE_NOOP('frmVelmar', '&Email Author'),
    result: QT_TRANSLATE_NOOP('frmVelmar', 'Password %1. %2', 'screen reader: the password and its verdict'),
    changeThenResult: QT_TRANSLATE_NOOP('frmVelmar', '%1. %2', 'screen reader: what changed, then the result'),
    record: QT_TRANSLATE_NOOP('frmVelmar', '%1, wins %2, losses %3, KOs %4', 'screen reader: a decoded record'),

    // The page's own.
    //: Web page: the button beside the password box that copies the password to the clipboard.
    //: Short: it shares a line with the password box and the Decode button on a phone.
    copy: QT_TRANSLATE_NOOP('VelmarWeb', 'Copy'),
    //: Web page: said and shown under the status line once the password is on the clipboard.
    copied: QT_TRANSLATE_NOOP('VelmarWeb', 'Copied.'),
    //: Web page: shown when the browser does not let the page use the clipboard.
    copyRefused: QT_TRANSLATE_NOOP('VelmarWeb', 'This browser did not let the page copy. Select the password and copy it from there.'),
    //: Web page: the button that offers a link to the record shown (the phone's share sheet,
    //: or the link copied).
    share: QT_TRANSLATE_NOOP('VelmarWeb', 'Share'),
    //: Web page: said and shown once the link to the record is on the clipboard.
    linkCopied: QT_TRANSLATE_NOOP('VelmarWeb', 'Link copied.'),
    //: Web page: the browser refused the clipboard; %1 is the link, for the reader to copy.
    linkCopyRefused: QT_TRANSLATE_NOOP('VelmarWeb', 'This browser did not let the page copy the link: %1'),
    //: Web page: the page was opened at a link whose record it does not understand.
    linkNotUnderstood: QT_TRANSLATE_NOOP('VelmarWeb', 'The address names no record this page knows, so it shows the first one.'),
    //: Web page: under "Password Not Workable.", why: the record has fewer wins than the game
    //: needs; %1 is that number (3).
    tooFewWins: QT_TRANSLATE_NOOP('VelmarWeb', 'Fewer than %1 wins.'),
    //: Web page: under "Password Not Workable.", why: the record has more KOs than wins.
    moreKosThanWins: QT_TRANSLATE_NOOP('VelmarWeb', 'More KOs than wins.'),
    //: Web page: under "Password Not Workable.", both reasons; %1 is the fewest wins (3).
    tooFewWinsAndMoreKos: QT_TRANSLATE_NOOP('VelmarWeb', 'Fewer than %1 wins, and more KOs than wins.'),
    //: Web page: heading of the list of valid passwords that differ from a refused one by one
    //: change, when there is one.
    repairsOne: QT_TRANSLATE_NOOP('VelmarWeb', 'One valid password is one change away:'),
    //: Web page: the same heading when there are several; %1 is how many (2 or more).
    repairsMany: QT_TRANSLATE_NOOP('VelmarWeb', '%1 valid passwords are one change away:'),
    //: Web page: the mark on a listed repair whose record the game lets a fighter play on
    //: with (the opposite of "not workable"). Short, lower case: it follows the record.
    workable: QT_TRANSLATE_NOOP('VelmarWeb', 'workable'),
    //: Web page: the mark on a listed repair whose record the game does not let a fighter play
    //: on with ("Password Not Workable."). Short, lower case: it follows the record.
    notWorkable: QT_TRANSLATE_NOOP('VelmarWeb', 'not workable'),
    //: Web page: shown with a Reload button when a new release of the page has arrived.
    updateReady: QT_TRANSLATE_NOOP('VelmarWeb', 'A new version of this page is ready.'),
    //: Web page: the button beside "A new version of this page is ready.".
    reload: QT_TRANSLATE_NOOP('VelmarWeb', 'Reload'),
    //: Web page: the status line when the browser has no WebAssembly.
    needsWebAssembly: QT_TRANSLATE_NOOP('VelmarWeb', 'This page needs WebAssembly, which this browser does not offer, so it cannot encode or decode.'),
    //: Web page: the status line when the page failed to start; %1 is the browser's reason.
    couldNotStart: QT_TRANSLATE_NOOP('VelmarWeb', 'The page could not start: %1'),
    // The Explain section's own texts (explain...) go with its script, explain.js (site.mjs).
    //: Web page: the heading of the section, closed at first, that takes the password shown
    //: apart: what each of its ten digits carries.
    explain: QT_TRANSLATE_NOOP('VelmarWeb', 'Explain'),
    //: Web page, Explain section: the table's caption; %1 is the password ("134 556 4380").
    explainCaption: QT_TRANSLATE_NOOP('VelmarWeb', 'What each digit of %1 carries'),
    //: Web page, Explain section: heading of the table's first column, the digit's place in the
    //: password (1 to 10, from the left). The table must fit a phone: short words.
    explainPosition: QT_TRANSLATE_NOOP('VelmarWeb', 'Digit'),
    //: Web page, Explain section: column heading, the digit of the password as shown.
    explainPassword: QT_TRANSLATE_NOOP('VelmarWeb', 'Shown'),
    //: Web page, Explain section: column heading, the digit of the scheme's key added to the
    //: raw digit at this place.
    explainKey: QT_TRANSLATE_NOOP('VelmarWeb', 'Key'),
    //: Web page, Explain section: column heading, the raw digit (0 to 7) before the key is added.
    explainRaw: QT_TRANSLATE_NOOP('VelmarWeb', 'Raw'),
    //: Web page, Explain section: column heading, the raw digit's three bits and what each
    //: carries (C4=1: the checksum's bit 4, set); %1 is their values, "4 2 1".
    explainBits: QT_TRANSLATE_NOOP('VelmarWeb', 'Bits %1'),
    //: Web page, Explain section: said by a screen reader for a bit that carries nothing and
    //: is always 0 (shown as a dash); %1 is its value as typed (0, or 1 in a typed password).
    explainAlwaysZero: QT_TRANSLATE_NOOP('VelmarWeb', 'unused bit, %1'),
    //: Web page, Explain section: why a record's password has its scheme; %1 the scheme, %2 the
    //: circuit's number, %3 the losses, %4 the number of schemes (3).
    explainSchemeOfRecord: QT_TRANSLATE_NOOP('VelmarWeb', 'Scheme %1 = (circuit %2 + losses %3) modulo %4.'),
    //: Web page, Explain section: how a typed password names its scheme; %1 the scheme, %2 the
    //: last digit's place (10), %3 that digit, %4 the key's digit there, %5 the raw digit.
    explainSchemeOfDigit: QT_TRANSLATE_NOOP('VelmarWeb', 'Scheme %1, named by digit %2: %3 = key %4 + raw %5.'),
    //: Web page, Explain section: a typed password built under another scheme than the one the
    //: encoder picks for its record (it is read all the same); %1 is the encoder's scheme.
    explainEncoderScheme: QT_TRANSLATE_NOOP('VelmarWeb', 'For this record the encoder picks scheme %1.'),
    //: Web page, Explain section: how the table's columns add up.
    explainSum: QT_TRANSLATE_NOOP('VelmarWeb', 'Shown = raw + key, modulo 10.'),
    //: Web page, Explain section: the checksum a record calls for; %1 is 63, %2 the sum of the
    //: digits of wins, losses and KOs, %3 the checksum.
    explainChecksum: QT_TRANSLATE_NOOP('VelmarWeb', 'Checksum: %1 - digit sum %2 of wins, losses and KOs = %3.'),
    //: Web page, Explain section: the checksum a typed password carries; %1 is its value.
    explainChecksumRead: QT_TRANSLATE_NOOP('VelmarWeb', 'Checksum read: %1.'),
    //: Web page: the label of the list of languages at the foot of the page.
    language: QT_TRANSLATE_NOOP('VelmarWeb', 'Language'),
    //: Web page, About section: %1 is the maker's name, followed by its web address and the
    //: "Email Author" link.
    from: QT_TRANSLATE_NOOP('VelmarWeb', 'From %1:'),
    //: Web page, About section: %1 is the licence's name ("MIT License").
    freeSoftware: QT_TRANSLATE_NOOP('VelmarWeb', 'Free software under the %1.'),
    //: Web page, About section.
    offline: QT_TRANSLATE_NOOP('VelmarWeb', 'Once opened, this page works without a network; it keeps nothing about you.'),
};
