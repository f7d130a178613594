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
