// SPDX-License-Identifier: MIT
// Puts the page in its reader's language before its first frame. The build (site.mjs) puts this
// script, after the texts of every language (velmarTexts, from the window's catalogues), into
// texts.js, which index.html loads in its head, before the body: a reader whose browser
// prefers German never sees a frame of English.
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
    const languages = Object.keys(texts);
    const asked = new URLSearchParams(location.search).get('lang');

    const chosen = (() => {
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

    self.velmarPage = { language: chosen, texts: texts[chosen] };
    const root = document.documentElement;
    root.lang = chosen.replace('_', '-');

    // The language menu names each language in itself; choosing one opens the page in it at
    // the same record.
    document.addEventListener('DOMContentLoaded', () => {
        const menu = document.getElementById('cboLanguage');
        menu.value = chosen;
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
        const t = texts[chosen];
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
    document.title = texts[chosen].first.title;
    document.addEventListener('DOMContentLoaded', self.velmarPage.showTexts, { once: true });
})();
