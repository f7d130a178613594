// SPDX-License-Identifier: MIT
// Puts the page in its reader's language before its first frame. The build (site.mjs) puts this
// script, after the English texts (velmarTexts) and the addresses of the other languages' files
// (velmarTextFiles, each from the window's catalogues), into texts.js, which index.html loads
// in its head, before the body. For another language it has the parser load that language's
// file next, before the body too: a reader whose browser prefers German never sees a frame of
// English, and a reader of English loads no other language's texts.
//
// The language is the one the address names (?lang=de, from the language menu), else the
// first of the browser's languages (navigator.languages) that the page has, as the window
// follows the system's: a country's variant gets the language ("es-MX" Spanish), Portuguese
// from anywhere gets Brazilian Portuguese, and English, listed before another, stops the
// search. Nothing is stored: the choice lives in the address alone.
//
// index.html loads it a second time at the end of its body, once the body's elements are
// there: that run puts the texts in place and shows the body at once, without waiting for the
// page's module (DOMContentLoaded waits for it).
(() => {
    'use strict';
    if (self.velmarPage) {
        document.getElementById('cboLanguage').value = self.velmarPage.language;
        self.velmarPage.showTexts();
        return;
    }
    const texts = self.velmarTexts;
    const languages = ['en', ...Object.keys(self.velmarTextFiles)];
    const asked = new URLSearchParams(location.search).get('lang');

    let chosen = (() => {
        if (asked !== null && languages.includes(asked))
            return asked;
        for (const tag of navigator.languages ?? [navigator.language]) {
            const [base, region] = String(tag).split('-');
            const exact = region ? `${base.toLowerCase()}_${region.toUpperCase()}` : base.toLowerCase();
            if (languages.includes(exact))
                return exact;
            const alone = languages.find(code => code.split('_')[0] === base.toLowerCase());
            if (alone)
                return alone;
        }
        return 'en';
    })();

    // The language's texts arrive once this script has run: written into the document here,
    // the script that brings them runs before the parser goes on, as one in the page would.
    if (!(chosen in texts))
        document.write(`<script src="${self.velmarTextFiles[chosen]}"></script>`);
    const root = document.documentElement;
    root.lang = chosen.replace('_', '-');
    // Without its file (a failed load), the page stays in English, in which it is written.
    const inPlace = () => {
        if (!(chosen in texts)) {
            chosen = 'en';
            root.lang = 'en';
        }
        return chosen;
    };
    self.velmarPage = {
        get language() { return inPlace(); },
        get texts() { return texts[inPlace()]; },
    };

    // The language menu names each language in itself; choosing one opens the page in it at
    // the same record.
    document.addEventListener('DOMContentLoaded', () => {
        const menu = document.getElementById('cboLanguage');
        menu.value = inPlace();
        menu.addEventListener('change', () => {
            const address = new URL(location.href);
            address.searchParams.set('lang', menu.value);
            location.assign(address.href);
        });
    }, { once: true });

    let shown = chosen === 'en';
    self.velmarPage.showTexts = () => {
        if (shown)
            return;
        shown = true;
        const t = self.velmarPage.texts;
        document.title = t.first.title;
        for (const element of document.querySelectorAll('[data-text]'))
            element.textContent = t.page[element.dataset.text].replace('%1', element.dataset.arg ?? '%1');
        for (const element of document.querySelectorAll('[data-codec]'))
            element.textContent = t.codec[element.dataset.codec] ?? element.dataset.codec;
        for (const [id, text] of Object.entries(t.first.byId)) {
            const element = document.getElementById(id);
            if (element)
                element.textContent = text;
        }
        document.getElementById('lblWhy').hidden = t.first.byId.lblWhy === '';
        root.classList.remove('translating');
    };
    if (shown)
        return;
    // The body stays unseen until its texts are this language's (velmar.css).
    root.classList.add('translating');
    document.addEventListener('DOMContentLoaded', self.velmarPage.showTexts, { once: true });
})();
