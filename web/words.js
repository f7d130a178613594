// SPDX-License-Identifier: MIT
// The page's words in its reader's language: its own texts and its translations of the codec's
// (texts.js, written by site.mjs from the window's catalogues), with their placeholders filled.

// A text with its placeholders (%1, %2...) filled, in one pass: a value that holds "%2" stays.
const format = (text, ...values) => text.replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : whole));

// The page's words in a language: texts is one language's entry of texts.js (site.mjs), its
// own texts (page) and its translations of the codec's (codec).
export function wordsIn({ page, codec }) {
    return {
        // A text of the codec's, as the window shows it in this language.
        codec: english => codec[english] ?? english,
        // A repair's change, from its wording and numbers (Codec.repair).
        change: ({ wording, values }) => format(codec[wording] ?? wording, ...values),
        changeThenResult: (change, result) => format(page.changeThenResult, change, result),
        result: (password, verdict) => format(page.result, password, verdict),
        record: (circuit, { wins, losses, kos }) => format(page.record, circuit, wins, losses, kos),
        // Why a record is not workable, under "Password Not Workable.": the game's conditions
        // that it fails, the fewest wins it needs from the codec.
        tooFewWins: fewest => format(page.tooFewWins, fewest),
        moreKosThanWins: page.moreKosThanWins,
        tooFewWinsAndMoreKos: fewest => format(page.tooFewWinsAndMoreKos, fewest),
        repairs: count => (count === 1 ? page.repairsOne : format(page.repairsMany, count)),
        // A repair's mark: whether its record is one the game lets a fighter play on with.
        workable: page.workable,
        notWorkable: page.notWorkable,
        copied: page.copied,
        copyRefused: page.copyRefused,
        linkCopied: page.linkCopied,
        linkCopyRefused: link => format(page.linkCopyRefused, link),
        linkNotUnderstood: page.linkNotUnderstood,
        updateReady: page.updateReady,
        reload: page.reload,
        needsWebAssembly: page.needsWebAssembly,
        couldNotStart: reason => format(page.couldNotStart, reason),
    };
}

// The line under a verdict that says why the record is not workable; '' for a workable one.
export function whyNotWorkable(codec, wins, kos, words) {
    const { tooFewWins, moreKosThanWins } = codec.unworkable(wins, kos);
    if (tooFewWins)
        return moreKosThanWins ? words.tooFewWinsAndMoreKos(codec.minWorkableWins) : words.tooFewWins(codec.minWorkableWins);
    return moreKosThanWins ? words.moreKosThanWins : '';
}

// A text of the codec's as a sentence of the page's: "repair needs 9, 10 or 11 digits" ends
// up as "Repair needs 9, 10 or 11 digits."
export const sentence = text => text.charAt(0).toUpperCase() + text.slice(1) + (/[.!?:\u3002\uff01\uff1f]$/.test(text) ? '' : '.');
