// SPDX-License-Identifier: MIT
// Puts the page in its reader's language before its first frame. The build (site.mjs) puts this
// script into texts.js, which index.html loads in its head, before the body, after the English
// texts (velmarTexts), what the first view shows in each other language (velmarFirstViews: the
// labels, circuit names and starting verdict, about half a kilobyte each) and the addresses of
// the other languages' whole files (velmarTextFiles), all from the window's catalogues. So the
// first view of a reader whose browser prefers German is German without waiting for a file
// more, and has no frame of English; the German file, with the texts the page says later, loads
// beside the page and its module waits for it. A reader of English loads no other language's
// file.
//
// The language is the one the address names (?lang=de, from the language menu), else the
// first of the browser's languages (navigator.languages) that the page has, as the window
// follows the system's: a country's variant gets the language ("es-MX" Spanish), Portuguese
// from anywhere gets Brazilian Portuguese, and English, listed before another, stops the
// search. Nothing is stored: the choice lives in the address alone.
(() => {
    'use strict';
    // The module's download starts here, as the head is read, beside the page's other files:
    // velmar.js takes this one answer. (A <link rel="preload"> would start it as early in
    // Chromium and Firefox, but WebKit's fetch() does not take a preloaded answer, so WebKit
    // fetched the module twice.) A browser without WebAssembly does not fetch it.
    const module = document.documentElement.dataset.module;
    if (!self.velmarModule && module && typeof WebAssembly === 'object') {
        self.velmarModule = fetch(module);
        // A failed download is said by velmar.js, which waits for this answer.
        self.velmarModule.catch(() => {});
    }
    if (self.velmarPage) {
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
    const root = document.documentElement;
    root.lang = chosen.replace('_', '-');

    // Puts a language's texts in place: those of the first view, or all of them. A text
    // already shown is left alone, so that a screen reader is not told it again.
    const put = (element, text) => {
        if (element.textContent !== text)
            element.textContent = text;
    };
    const translate = ({ page, codec, first }) => {
        for (const element of document.querySelectorAll('[data-text]')) {
            if (element.dataset.text in page)
                put(element, page[element.dataset.text].replace('%1', element.dataset.arg ?? '%1'));
        }
        for (const element of document.querySelectorAll('[data-codec]'))
            put(element, codec[element.dataset.codec] ?? element.dataset.codec);
        for (const [id, text] of Object.entries(first.byId)) {
            const element = document.getElementById(id);
            if (element)
                put(element, text);
        }
        document.getElementById('lblWhy').hidden = first.byId.lblWhy === '';
    };

    // The language's whole file loads beside the page; without it (a failed load) the page
    // goes back to English, in which it is written.
    let parsed = false;
    const ready = chosen === 'en' ? Promise.resolve() : new Promise(resolve => {
        const script = document.createElement('script');
        script.src = self.velmarTextFiles[chosen];
        script.onload = script.onerror = () => {
            if (!(chosen in texts)) {
                chosen = 'en';
                root.lang = 'en';
            }
            if (parsed) {
                translate(texts[chosen]);
                document.getElementById('cboLanguage').value = chosen;
            }
            resolve();
        };
        document.head.append(script);
    });
    self.velmarPage = {
        get language() { return chosen; },
        // The texts, once ready has settled.
        get texts() { return texts[chosen] ?? texts.en; },
        ready,
    };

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

    // index.html loads this script a second time at the end of its body, once the body's
    // elements are there: that run puts the texts in place and shows the body at once, while
    // the parser may still give the browser a frame before the page's module runs.
    self.velmarPage.showTexts = () => {
        if (parsed)
            return;
        parsed = true;
        try {
            if (chosen !== 'en')
                translate(texts[chosen] ?? self.velmarFirstViews[chosen]);
        } finally {
            root.classList.remove('translating');
        }
    };
    // The body stays unseen until its texts are this language's (velmar.css).
    if (chosen !== 'en')
        root.classList.add('translating');
    document.addEventListener('DOMContentLoaded', self.velmarPage.showTexts, { once: true });
})();
