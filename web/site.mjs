// SPDX-License-Identifier: MIT
// Finishes the web page's site at build time, with the freshly built module under Node:
//   - index.html gets the controls and the starting record's password and verdict, as the
//     codec gives them, so that the browser's parser makes the first frame and the module,
//     once loaded, takes over what is there instead of building it;
//   - explain.js, the Explain section's script, gets the section's texts in every language;
//   - each file the page loads is named with its contents' version (velmar.js?v=...), so that
//     a new release's page never runs with an older release's files; so is each module in the
//     modules that import it (velmar.js imports codec.js?v=...);
//   - texts-LANG.js gets the page's texts in each language of the window's catalogues, the
//     window's translations of the codec's texts and of the texts the page shares with the
//     window among them; texts.js the English ones, the others' addresses, then language.js,
//     which shows the reader's language;
//   - sw.js, the service worker, gets the release's name and the files it keeps;
//   - each text file gets its gzipped copy beside it (velmar.js.gz), which a server that
//     sends precompressed files (nginx's gzip_static) sends in its place.
//   node web/site.mjs SITE INDEX_TEMPLATE SW_TEMPLATE I18N_DIR PAGE_TEXTS LANGUAGE_SCRIPT LANGUAGES
// LANGUAGES: the languages besides English, as the build lists them (VELMAR_LANGUAGES, "de,es,...").
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { runInNewContext } from 'node:vm';
import { constants as zlib, gzipSync } from 'node:zlib';

const [site, indexTemplate, swTemplate, i18nDir, pageTextsFile, languageScript, languageList] = process.argv.slice(2);
if (!site || !indexTemplate || !swTemplate || !i18nDir || !pageTextsFile || !languageScript || !languageList) {
    console.error('usage: node site.mjs SITE INDEX_TEMPLATE SW_TEMPLATE I18N_DIR PAGE_TEXTS LANGUAGE_SCRIPT LANGUAGES');
    process.exit(2);
}

// The page's modules, as the page has them.
const { Codec, Module, startingRecord } = await import(pathToFileURL(join(site, 'codec.js')).href);
const { whyNotWorkable, wordsIn } = await import(pathToFileURL(join(site, 'words.js')).href);
const codec = await Codec.load(readFileSync(join(site, 'velmar.wasm')));
// The Explain section's script from its source beside this one, and its module, for the words
// the section shows.
const sectionScript = readFileSync(new URL('explain.js', import.meta.url), 'utf8');
const { explainerClass } = await import(`data:text/javascript;base64,${Buffer.from(sectionScript).toString('base64')}`);
const explainer = await explainerClass(Module).load(readFileSync(join(site, 'explain.wasm')));

// The page's texts in English with their contexts, as lupdate reads them.
const pageTexts = runInNewContext(`${readFileSync(pageTextsFile, 'utf8')}\n;pageTexts`,
    { QT_TRANSLATE_NOOP: (context, text, comment = '') => ({ context, text, comment }) });

// A catalogue's finished translations, by context, English and disambiguation.
const key = (context, text, comment = '') => `${context}\u0004${text}\u0004${comment}`;
const xmlText = text => text.replace(/&(lt|gt|amp|quot|apos|#(\d+)|#x([0-9a-f]+));/gi, (whole, name, dec, hex) =>
    ({ lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" })[name]
    ?? String.fromCodePoint(dec ? Number(dec) : parseInt(hex, 16)));
function catalogue(file) {
    const translations = new Map();
    for (const [, body] of readFileSync(file, 'utf8').matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const context = xmlText(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
        for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
            const source = message.match(/<source>([\s\S]*?)<\/source>/);
            const comment = message.match(/<comment>([\s\S]*?)<\/comment>/);
            const translation = message.match(/<translation( type="[^"]*")?>([\s\S]*?)<\/translation>/);
            if (source && translation && !translation[1] && translation[2])
                translations.set(key(context, xmlText(source[1]), comment ? xmlText(comment[1]) : ''), xmlText(translation[2]));
        }
    }
    return translations;
}

// The window's access keys have no place on the page: "&Reset" is "Reset", "リセット(&R)"
// is "リセット".
const withoutAccessKey = text => text.replace(/\s*\(&[^&]\)/, '').replace(/&(.)/g, '$1');

// The codec's texts that the page shows, in the window's context for them (ui/CodecTexts.h).
const codecTexts = [...codec.circuitNames, codec.validText, codec.notWorkableText,
    codec.refusalText, codec.nothingToRepairText, codec.repairNeedsText, ...codec.changeWordings];

// The Explain section's words (pagetexts.js's explain... texts, but for the section's heading,
// and the codec's words for the fields and the refusals) travel with its script, explain.js, in
// every language: only a reader who opens the section loads them.
const isSectionText = id => id.startsWith('explain') && id !== 'explain';
const sectionCodecTexts = [...explainer.fieldNames, ...explainer.refusalWordings];
const sectionTexts = {};

// The one-line description, which the About section says: in English as the build's identity
// has it (the page's description), in each other language as the desktop entry and the
// installers say it (i18n/packaging.cmake's SUMMARY), as a sentence of that language.
const templateText = readFileSync(indexTemplate, 'utf8');
const summaries = {
    en: xmlText(templateText.match(/<meta name="description" content="([^"]*)">/)[1]),
    ...Object.fromEntries([...readFileSync(join(i18nDir, 'packaging.cmake'), 'utf8')
        .match(/velmar_text\(SUMMARY\s([^)]*)\)/)[1].matchAll(/(\w+) "([^"$]*)"/g)].map(([, language, text]) => [language, text])),
};
const fullStop = text => text + (/[\u3040-\u30ff\u4e00-\u9fff]$/.test(text) ? '\u3002' : '.');

// English first, in which index.html is written, then the others in the build's order.
const languages = ['en', ...languageList.split(',')];
const missing = [];
const texts = {};
for (const language of languages) {
    const found = language === 'en' ? new Map() : catalogue(join(i18nDir, `velmar_${language}.ts`));
    const look = (context, english, what, comment) => {
        const translation = found.get(key(context, english, comment));
        if (translation === undefined && language !== 'en')
            missing.push(`${language}: ${what} ${JSON.stringify(english)}`);
        return translation ?? english;
    };
    const allPage = Object.fromEntries(Object.entries(pageTexts).map(([id, { context, text, comment }]) =>
        [id, withoutAccessKey(look(context, text, 'the page\'s', comment))]));
    const page = Object.fromEntries(Object.entries(allPage).filter(([id]) => !isSectionText(id)));
    sectionTexts[language] = {
        page: Object.fromEntries(Object.entries(allPage).filter(([id]) => isSectionText(id))),
        codec: Object.fromEntries(sectionCodecTexts.map(text => [text, look('frmVelmar', text, 'the codec\'s')])),
    };
    if (summaries[language] === undefined)
        missing.push(`${language}: the description`);
    page.summary = fullStop(summaries[language] ?? summaries.en);
    const codecInLanguage = Object.fromEntries(codecTexts.map(text => [text, look('frmVelmar', text, 'the codec\'s')]));
    texts[language] = { name: new Intl.DisplayNames([language.replace('_', '-')], { type: 'language' }).of(language.replace('_', '-')), page, codec: codecInLanguage };
}
// A missing translation shows in English; the build says which.
if (missing.length > 0)
    console.warn(`site.mjs: ${missing.length} texts have no translation in ${i18nDir} and show in English:\n  ${missing.join('\n  ')}`);

const escaped = text => String(text).replace(/[&<>"']/g, c => `&#${c.charCodeAt(0)};`);
const version = file => createHash('sha256').update(readFileSync(join(site, file))).digest('hex').slice(0, 16);

// The scripts and the stylesheet go out minified, by Debian's esbuild (VELMAR_ESBUILD, else the
// one on the PATH): their comments are for their readers in web/, and the first view loads
// them all. Minifying a minified text changes nothing, so a second run leaves them as they are.
const minified = (text, loader) => execFileSync(process.env.VELMAR_ESBUILD || 'esbuild',
    ['--minify', '--target=es2022', '--legal-comments=none', '--log-level=warning', `--loader=${loader}`],
    { input: text, encoding: 'utf8', stdio: ['pipe', 'pipe', 'inherit'] });
// explain.js is written from its source, each run, with the texts of this one.
const sectionTextsMark = '{} /* {{sectionTexts}} */';
if (!sectionScript.includes(sectionTextsMark))
    throw new Error(`explain.js: no ${sectionTextsMark} for the section's texts`);
writeFileSync(join(site, 'explain.js'), sectionScript.replace(sectionTextsMark, JSON.stringify(sectionTexts)));
for (const [file, loader] of [['explain.js', 'js'], ['velmar.css', 'css'], ['explain.css', 'css']])
    writeFileSync(join(site, file), minified(readFileSync(join(site, file), 'utf8'), loader));

// The page's modules, from velmar.js through their imports, each minified, then named in the
// modules that import it by its versioned address, which the service worker keeps: the version
// of a module covers those it imports. index.html names only velmar.js: the browser asks for
// the others once it has read it, after the codec's module, which texts.js starts fetching
// before (preloaded, they would take the connections that a browser opens to a host over
// HTTP/1.1, six, ahead of the module's).
const modules = {};
const importPattern = /(\bfrom\s*["'])\.\/([\w-]+\.js)(?:\?v=\w+)?(["'])/g;
function finishModule(file, importers = []) {
    if (importers.includes(file))
        throw new Error(`${[...importers, file].join(' imports ')}: modules that import each other`);
    if (file in modules)
        return;
    const text = minified(readFileSync(join(site, file), 'utf8'), 'js');
    for (const [, , imported] of text.matchAll(importPattern))
        finishModule(imported, [...importers, file]);
    writeFileSync(join(site, file), text.replace(importPattern, (whole, start, imported, end) => `${start}./${modules[imported]}${end}`));
    modules[file] = `${file}?v=${version(file)}`;
}
finishModule('velmar.js');


const { circuit, wins, losses, kos } = startingRecord;
// What the first view shows that depends on the language, in each.
for (const language of languages) {
    const words = wordsIn(texts[language]);
    const verdict = words.codec(codec.status(wins, kos));
    const why = whyNotWorkable(codec, wins, kos, words);
    // (The title is the program's name and version, the same in every language.)
    texts[language].first = {
        byId: { lblVerdict: verdict, lblWhy: why, lblSaid: why ? `${verdict} ${why}` : verdict },
    };
}
const english = texts.en;
// Each other language is a file of its own (texts-de.js), which only its readers load; texts.js
// holds English, in which index.html is written, each other language's first view, the other
// files' addresses, and language.js.
const languageFiles = {};
for (const language of languages.filter(code => code !== 'en')) {
    const file = `texts-${language}.js`;
    writeFileSync(join(site, file), `self.velmarTexts[${JSON.stringify(language)}] = ${JSON.stringify(texts[language])};\n`);
    languageFiles[language] = `${file}?v=${version(file)}`;
}
// What the first view shows in each other language: the texts of the elements outside the
// closed sections' bodies (About's; the page's labels, the circuits' names) and the starting
// verdict, so that it shows in its reader's language without waiting for that language's file.
const template = readFileSync(indexTemplate, 'utf8');
const closedBodies = [...template.matchAll(/<\/summary>([\s\S]*?)<\/details>/g)].map(([, body]) => body).join('\n');
const firstViewKeys = [...template.matchAll(/data-text="(\w+)"/g)].map(([, id]) => id)
    .filter(id => !closedBodies.includes(`data-text="${id}"`));
const firstViews = Object.fromEntries(Object.keys(languageFiles).map(language => {
    const { page, codec: inLanguage, first } = texts[language];
    return [language, {
        page: Object.fromEntries(firstViewKeys.map(id => [id, page[id]])),
        codec: Object.fromEntries(codec.circuitNames.map(name => [name, inLanguage[name]])),
        first,
    }];
}));
// index.html runs texts.js twice (language.js says why): the second run keeps what the first made.
writeFileSync(join(site, 'texts.js'), `self.velmarTexts ??= ${JSON.stringify({ en: english })};\n`
    + `self.velmarFirstViews ??= ${JSON.stringify(firstViews)};\n`
    + `self.velmarTextFiles ??= ${JSON.stringify(languageFiles)};\n${minified(readFileSync(languageScript, 'utf8'), 'js')}`);

// The files the page itself loads, by the addresses it loads them at (explain.js, explain.css
// and explain.wasm once the Explain section is opened).
const versioned = {
    ...Object.fromEntries(['texts.js', 'velmar.css', 'velmar.wasm', 'explain.js', 'explain.css', 'explain.wasm'].map(file => [file, `${file}?v=${version(file)}`])),
    ...modules,
};
const options = (max, selected) => Array.from({ length: max + 1 },
    (_, n) => `<option value="${n}"${n === selected ? ' selected' : ''}>${n}</option>`).join('');
const fields = {
    title: escaped(codec.titleWithVersion),
    emailSubject: encodeURIComponent(`${codec.title} ${codec.version}`),
    circuits: codec.circuitNames.map((name, c) =>
        `<label><input type="radio" name="optTitle" id="optTitle${c}" value="${c}"${c === circuit ? ' checked' : ''}> <span data-codec="${escaped(name)}">${escaped(name)}</span></label>`).join('\n'),
    wins: options(codec.maxWins, wins),
    losses: options(codec.maxLosses, losses),
    kos: options(codec.maxKos, kos),
    passwordBoxLimit: codec.passwordBoxLimit,
    password: escaped(codec.encode(circuit, wins, losses, kos)),
    verdict: escaped(english.first.byId.lblVerdict),
    why: escaped(english.first.byId.lblWhy),
    whyHidden: english.first.byId.lblWhy ? '' : ' hidden',
    said: escaped(english.first.byId.lblSaid),
    languages: languages.map(code =>
        `<option value="${code}" lang="${code.replace('_', '-')}">${escaped(texts[code].name)}</option>`).join(''),
    ...Object.fromEntries(Object.entries(english.page).map(([id, text]) => [`t_${id}`, escaped(text)])),
    textsScript: versioned['texts.js'],
    script: versioned['velmar.js'],
    explainScript: versioned['explain.js'],
    explainStyle: versioned['explain.css'],
    explainModule: versioned['explain.wasm'],
    stylesheet: versioned['velmar.css'],
    module: versioned['velmar.wasm'],
};
// A text with a placeholder takes its value from the element's data-arg (the maker's name...).
const filled = (template, values) => template.replace(/\{\{(\w+)\}\}/g, (whole, name) => {
    if (!(name in values))
        throw new Error(`${whole}: no such field`);
    return values[name];
}).replace(/( data-arg="([^"]*)">)([^<]*)/g, (whole, start, arg, text) => start + text.replace('%1', arg));

// The release is named by everything the page is made of, the page included.
const withoutRelease = filled(readFileSync(indexTemplate, 'utf8'), { ...fields, release: '' });
const kept = ['icon.svg', 'manifest.webmanifest'];
const release = createHash('sha256').update(withoutRelease)
    .update(kept.map(file => `${file} ${version(file)}\n`).join('')).digest('hex').slice(0, 16);
writeFileSync(join(site, 'index.html'), filled(readFileSync(indexTemplate, 'utf8'), { ...fields, release }));

// The service worker keeps the page's own address and what its first view loads; the PNG icons
// are for installing it, which needs the network anyway. The Explain section's files it keeps
// once the section is opened.
const sectionFiles = ['explain.js', 'explain.css', 'explain.wasm'];
const files = ['./', ...Object.entries(versioned).filter(([file]) => !sectionFiles.includes(file)).map(([, address]) => `./${address}`),
    ...kept.map(file => `./${file}`)];
writeFileSync(join(site, 'sw.js'), filled(readFileSync(swTemplate, 'utf8'), {
    release,
    files: files.map(address => `    '${address}',`).join('\n'),
    sectionFiles: sectionFiles.map(file => `    './${versioned[file]}',`).join('\n'),
    languageFiles: Object.values(languageFiles).map(address => `    './${address}',`).join('\n'),
}));

// The gzipped copies, made last, from the files as they are served. Those that would not be
// smaller are not made; a copy whose file is gone or no longer gains goes.
const compressible = /\.(?:html|js|css|wasm|svg|webmanifest)$/;
for (const file of readdirSync(site)) {
    if (file.endsWith('.gz')) {
        if (!readdirSync(site).includes(file.slice(0, -3)))
            rmSync(join(site, file));
        continue;
    }
    if (!compressible.test(file))
        continue;
    const body = readFileSync(join(site, file));
    const packed = gzipSync(body, { level: zlib.Z_BEST_COMPRESSION, memLevel: 9 });
    if (packed.length < body.length)
        writeFileSync(join(site, `${file}.gz`), packed);
    else
        rmSync(join(site, `${file}.gz`), { force: true });
}
