// SPDX-License-Identifier: MIT
// The web page in Debian's Chromium or Firefox ESR (VELMAR_BROWSER), driven through real input
// events: the first view as the server sends it, encoding by choosing, decoding by typing and
// Enter, the key filter and pasted text, repairs, Reset, keyboard-only use, what a screen
// reader is told, axe-core's checks, contrast and layout from a 320-pixel phone with large
// text to a desktop, light and dark, the page without WebAssembly, no request to another
// origin, and the page working again with the server stopped. Served by Node's server, or by
// Debian's nginx with the site's shipped configuration (VELMAR_SERVER=nginx, tests/web/server.mjs).
//   VELMAR_SITE=build-web/site VELMAR_BROWSER=firefox node --test tests/web/page.test.mjs
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { browserName, chord, isChromium, isWebKit, launch, look, sleep } from './browser.mjs';
import { serverName, serveSite } from './server.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const site = process.env.VELMAR_SITE;
assert.ok(site, 'set VELMAR_SITE to the built site (build-web/site)');
const { serve } = await import(pathToFileURL(join(here, '../../tools/web/serve.mjs')).href);
// The page's modules as the page has them.
const { Codec, Module, startingRecord } = await import(pathToFileURL(join(site, 'codec.js')).href);
// The Explain section's module, through its script, as the page loads them.
const { explainerClass } = await import(`data:text/javascript;base64,${readFileSync(join(site, 'explain.js')).toString('base64')}`);
const explainer = await explainerClass(Module).load(readFileSync(join(site, 'explain.wasm')));
const axeSource = readFileSync(createRequire(join(here, 'package.json')).resolve('axe-core/axe.min.js'), 'utf8');

const timeout = 180_000;
let codec;
let server;
let browser;
// Browsers started for a text size or colour scheme of their own (Firefox), by their look.
const lookedBrowsers = new Map();
const requests = [];
const problems = [];

async function watch(page) {
    page.on('request', request => requests.push(request.url()));
    page.on('console', message => {
        if (message.type() === 'error' || message.type() === 'warn')
            problems.push(`${message.type()}: ${message.text()}`);
    });
    page.on('pageerror', error => problems.push(`page error: ${error.message}`));
    // What the Content-Security-Policy (the page's meta element, and a server's header) stops,
    // told the page in every browser, whether or not the browser puts it on the console.
    await page.evaluateOnNewDocument(() => {
        addEventListener('securitypolicyviolation', event =>
            console.error(`Content-Security-Policy stopped ${event.blockedURI || 'something'}: ${event.violatedDirective}`));
    });
}

before(async () => {
    codec = await Codec.load(readFileSync(join(site, 'velmar.wasm')));
    server = await serveSite(site);
    browser = await launch();
    // WebKit under WebDriver keeps a site's data in memory, as Safari's private browsing does,
    // and empties the worker's kept files some seconds after the site's last page has closed,
    // though the worker stays: a page of the site stays open through the file's tests, as a
    // browser that keeps its data on disk keeps those files.
    if (isWebKit)
        await (await browser.newPage()).goto(server.url);
    if (isChromium) {
        await browser.defaultBrowserContext().overridePermissions(server.url,
            ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    }
});

after(async () => {
    for (const other of lookedBrowsers.values())
        await other.close();
    await browser?.close();
    await server?.close();
});

// A page at the site's address, once the module has taken it over (it answers a change).
async function openPage({ viewport = { width: 1024, height: 800 }, textPercent = 100, colorScheme = null, url } = {}) {
    let owner = browser;
    if (!isChromium && (textPercent !== 100 || colorScheme)) {
        const key = `${textPercent} ${colorScheme}`;
        if (!lookedBrowsers.has(key))
            lookedBrowsers.set(key, await launch({ textPercent, colorScheme }));
        owner = lookedBrowsers.get(key);
    }
    const page = await owner.newPage();
    await watch(page);
    await page.setViewport(viewport);
    await look(page, { textPercent, colorScheme });
    await page.goto(url ?? server.url);
    await takenOver(page);
    return page;
}

// The module has taken the page over once a choice changes the password; the choice is then
// undone, as a player would.
async function takenOver(page) {
    await page.waitForFunction(() => {
        const box = document.getElementById('txtPW');
        const radios = document.querySelectorAll('input[name="optTitle"]');
        const before = box.value;
        const checked = [...radios].findIndex(r => r.checked);
        radios[(checked + 1) % radios.length].click();
        const changed = box.value !== before;
        radios[checked].click();
        return changed;
    }, { polling: 100 });
}

const passwordOf = (c, w, l, k) => codec.encode(c, w, l, k);

async function shown(page) {
    return page.evaluate(() => ({
        circuit: [...document.querySelectorAll('input[name="optTitle"]')].findIndex(o => o.checked),
        wins: Number(document.getElementById('cboWins').value),
        losses: Number(document.getElementById('cboLoss').value),
        kos: Number(document.getElementById('cboKO').value),
        password: document.getElementById('txtPW').value,
        status: document.getElementById('lblVerdict').textContent,
    }));
}

// What a screen reader is told: the status line's sentence, of which the line shows only the
// verdict, set a moment after the last change.
const spoken = page => page.$eval('#lblSaid', said => said.textContent);
const heard = (page, text) => page.waitForFunction(t => document.getElementById('lblSaid').textContent === t, {}, text)
    .then(() => true, () => spoken(page));
const heardStart = (page, text) => page.waitForFunction(t => document.getElementById('lblSaid').textContent.startsWith(t), {}, text)
    .then(() => true, () => spoken(page));

function expectRecord(actual, c, w, l, k) {
    assert.deepEqual(actual, {
        circuit: c, wins: w, losses: l, kos: k, password: passwordOf(c, w, l, k), status: codec.status(w, k),
    });
}

async function clearAndType(page, text) {
    await page.focus('#txtPW');
    await chord(page, 'Control+A');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(text);
}

const waitForText = (page, id, text) =>
    page.waitForFunction((i, t) => document.getElementById(i).textContent === t, {}, id, text);

test('the server sends the first view whole: the codec\'s controls, the starting password and its verdict', { timeout }, async () => {
    const html = await (await fetch(server.url)).text();
    const { circuit, wins, losses, kos } = startingRecord;
    codec.circuitNames.forEach((name, c) =>
        assert.match(html, new RegExp(`<input type="radio" name="optTitle" id="optTitle${c}" value="${c}"${c === circuit ? ' checked' : ''}> <span data-codec="${name}">${name}</span></label>`)));
    for (const [id, max, selected] of [['cboWins', codec.maxWins, wins], ['cboLoss', codec.maxLosses, losses], ['cboKO', codec.maxKos, kos]]) {
        const list = html.match(new RegExp(`<select id="${id}">(.*?)</select>`))[1];
        assert.equal([...list.matchAll(/<option value="(\d+)"/g)].map(m => m[1]).join(),
            Array.from({ length: max + 1 }, (_, n) => n).join());
        assert.match(list, new RegExp(`<option value="${selected}" selected>`));
    }
    assert.match(html, new RegExp(`maxlength="${codec.passwordBoxLimit}" value="${passwordOf(circuit, wins, losses, kos)}"`));
    assert.match(html, new RegExp(`<span id="lblVerdict" aria-hidden="true">${codec.status(wins, kos)}</span><span id="lblWhy" aria-hidden="true">Fewer than 3 wins.</span>`));
    assert.match(html, new RegExp(`<title>${codec.titleWithVersion}</title>`));
});

test('the module takes the page over without moving anything', { timeout, skip: isWebKit && 'the first frame is measured by a script run before the page\'s own, which WebDriver cannot run' }, async () => {
    const page = await browser.newPage();
    await watch(page);
    // Where everything stands in the first frame, which comes once the page is parsed and its
    // stylesheet loaded, before the module has arrived.
    await page.evaluateOnNewDocument(() => {
        document.addEventListener('readystatechange', () => {
            if (document.readyState !== 'interactive')
                return;
            requestAnimationFrame(() => {
                window.firstFrame = [...document.querySelectorAll('input, select, button, label, legend, output')]
                    .map(e => JSON.stringify(e.getBoundingClientRect()));
            });
        });
    });
    await page.goto(server.url);
    await takenOver(page);
    const now = await page.evaluate(() => [...document.querySelectorAll('input, select, button, label, legend, output')]
        .map(e => JSON.stringify(e.getBoundingClientRect())));
    assert.ok(now.length > 10);
    assert.deepEqual(now, await page.evaluate(() => window.firstFrame));
    await page.close();
});

test('opens on the starting record, with the controls the window has, named as there', { timeout }, async () => {
    const page = await openPage();
    const { circuit, wins, losses, kos } = startingRecord;
    expectRecord(await shown(page), circuit, wins, losses, kos);
    assert.equal(await page.$eval('#txtPW', box => box.value), '134 556 4380');
    assert.equal(await page.title(), codec.titleWithVersion);
    const controls = await page.evaluate(() => ({
        circuits: [...document.querySelectorAll('input[name="optTitle"]')].map(o => [o.id, o.value, o.labels[0].textContent.trim()]),
        box: document.getElementById('txtPW').inputMode,
    }));
    assert.deepEqual(controls.circuits, codec.circuitNames.map((name, i) => [`optTitle${i}`, String(i), name]));
    assert.equal(controls.box, 'numeric');
    await page.close();
});

test('every choice shows its password and verdict, and tells a screen reader what changed', { timeout }, async () => {
    const page = await openPage();
    await page.click('label:has(#optTitle2)');
    expectRecord(await shown(page), 2, 0, 0, 0);
    assert.equal(await heard(page, `Password ${codec.spoken(passwordOf(2, 0, 0, 0))}. ${codec.status(0, 0)} Fewer than 3 wins.`), true);
    await page.select('#cboWins', '50');
    expectRecord(await shown(page), 2, 50, 0, 0);
    assert.equal(await heard(page, `50. Password ${codec.spoken(passwordOf(2, 50, 0, 0))}. ${codec.status(50, 0)}`), true);
    await page.focus('#cboLoss');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    expectRecord(await shown(page), 2, 50, 2, 0);
    assert.equal(await heard(page, `2. Password ${codec.spoken(passwordOf(2, 50, 2, 0))}. ${codec.status(50, 0)}`), true);
    await page.select('#cboKO', '20');
    expectRecord(await shown(page), 2, 50, 2, 20);
    assert.equal((await shown(page)).password, '930 018 4531');
    assert.equal((await shown(page)).status, 'Password Valid.');
    // What the line shows is the verdict alone; the rest is for a screen reader.
    const seen = await page.evaluate(() => ['lblVerdict', 'lblSaid'].map(id => {
        const r = document.getElementById(id).getBoundingClientRect();
        return r.width > 1 && r.height > 1;
    }));
    assert.deepEqual(seen, [true, false]);
    // Typed text that is not decoded gives way to the next choice.
    await clearAndType(page, '123');
    await page.click('label:has(#optTitle1)');
    expectRecord(await shown(page), 1, 50, 2, 20);
    // A burst of changes, as an arrow key held on a list makes, is told once, as it ends.
    await page.evaluate(() => {
        window.saidTexts = [];
        const said = document.getElementById('lblSaid');
        new MutationObserver(() => window.saidTexts.push(said.textContent))
            .observe(said, { childList: true, characterData: true, subtree: true });
    });
    await page.focus('#cboWins');
    for (let step = 0; step < 10; ++step)
        await page.keyboard.press('ArrowDown');
    expectRecord(await shown(page), 1, 60, 2, 20);
    const last = `60. Password ${codec.spoken(passwordOf(1, 60, 2, 20))}. ${codec.status(60, 20)}`;
    assert.equal(await heard(page, last), true);
    await sleep(3 * codec.quietTime);
    const told = await page.evaluate(() => window.saidTexts.filter(text => text !== ''));
    assert.equal(told.filter(text => text === last).length, 1, told.join(' | '));
    // Only a machine that stalls for longer than the quiet moment between two keys tells a
    // step in between.
    assert.ok(told.length < 5, told.join(' | '));
    await page.close();
});

test('under "Password Not Workable." a line says why, and a screen reader hears it after the verdict', { timeout }, async () => {
    const page = await openPage();
    const why = () => page.$eval('#lblWhy', line => ({
        text: line.textContent, seen: line.getBoundingClientRect().height > 1, hidden: line.getAttribute('aria-hidden'),
    }));
    // The starting record (no wins) says it from the first view.
    assert.deepEqual(await why(), { text: 'Fewer than 3 wins.', seen: true, hidden: 'true' });
    for (const [wins, kos, line] of [
        ['3', '4', 'More KOs than wins.'],
        ['2', '4', 'Fewer than 3 wins, and more KOs than wins.'],
        ['3', '3', ''],
        ['1', '0', 'Fewer than 3 wins.'],
    ]) {
        await page.select('#cboWins', wins);
        await page.select('#cboKO', kos);
        const said = `${kos}. Password ${codec.spoken(passwordOf(0, +wins, 0, +kos))}. ${codec.status(+wins, +kos)}${line && ` ${line}`}`;
        assert.equal(await heard(page, said), true, `${wins} wins, ${kos} KOs`);
        assert.deepEqual(await why(), { text: line, seen: line !== '', hidden: 'true' }, `${wins} wins, ${kos} KOs`);
    }
    // A refusal has no such line.
    await clearAndType(page, '1345564381');
    await page.keyboard.press('Enter');
    await waitForText(page, 'lblVerdict', codec.refusalText);
    assert.equal((await why()).seen, false);
    await page.close();
});

test('typing filters as the window does; pasted text keeps all but the blanks it shows', { timeout }, async () => {
    const page = await openPage();
    await clearAndType(page, '12ab3 4.5-');
    assert.equal(await page.$eval('#txtPW', box => box.value), '12345');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Home');
    await page.keyboard.press('Delete');
    assert.equal(await page.$eval('#txtPW', box => box.value), '235');
    // Text that arrives at once, as on-screen keyboards and input methods send it, keeps its
    // ASCII digits alone, like the same characters typed one by one. (Chromium's protocol
    // sends such text; WebDriver BiDi sends keys alone.)
    await page.keyboard.press('End');
    if (isChromium) {
        await page.keyboard.sendCharacter('x6 y');
        const cdp = await page.createCDPSession();
        await cdp.send('Input.imeSetComposition', { text: '\uff17a', selectionStart: 2, selectionEnd: 2 });
        await cdp.send('Input.insertText', { text: '\uff17a8' });
        assert.equal(await page.$eval('#txtPW', box => box.value), '23568');
    }
    // Pasted: other characters stay, a tab (as from a spreadsheet) becomes a blank, and the
    // password decodes. (WebKit lets a page write the clipboard only in answer to a reader's
    // own action, which a script run through WebDriver is not: the paste is not tried there.)
    if (!isWebKit) {
        await page.evaluate(() => navigator.clipboard.writeText('930\t018 4531x'));
        await chord(page, 'Control+A');
        await chord(page, 'Control+V');
        assert.equal(await page.$eval('#txtPW', box => box.value), '930 018 4531x');
        await page.keyboard.press('Enter');
        expectRecord(await shown(page), 2, 50, 2, 20);
    }
    await page.close();
});

test('Enter and the Decode button decode; an accepted password selects its record and is said', { timeout }, async () => {
    const page = await openPage();
    await clearAndType(page, '9300184531');
    await page.keyboard.press('Enter');
    expectRecord(await shown(page), 2, 50, 2, 20);
    assert.equal(await heard(page, `World, wins 50, losses 2, KOs 20. Password 9 3 0, 0 1 8, 4 5 3 1. ${codec.status(50, 20)}`), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'txtPW');
    await clearAndType(page, '134556 4380');
    await page.click('#cmdDecode');
    expectRecord(await shown(page), 0, 0, 0, 0);
    await page.close();
});

test('a refused password keeps the choice, says so and lists its repairs', { timeout }, async () => {
    const page = await openPage();
    await page.click('label:has(#optTitle1)');
    const before = await shown(page);
    await clearAndType(page, '1345564381');
    await page.keyboard.press('Enter');
    await waitForText(page, 'lblVerdict', codec.refusalText);
    assert.deepEqual(await shown(page), { ...before, password: '1345564381', status: codec.refusalText });
    const expected = codec.repair('1345564381');
    assert.equal(expected.length, 1);
    assert.equal(await heard(page, `${codec.refusalText} One valid password is one change away.`), true);
    const entries = await page.$$eval('#lstRepair button', buttons => buttons.map(b => b.textContent));
    assert.equal(entries.length, expected.length);
    assert.ok(entries[0].startsWith(expected[0].password) && entries[0].endsWith(expected[0].change), entries[0]);

    // The same refusal again is said again: the sentence a screen reader hears changes and
    // comes back.
    await page.evaluate(() => {
        window.statusChanges = [];
        const said = document.getElementById('lblSaid');
        new MutationObserver(() => window.statusChanges.push(said.textContent))
            .observe(said, { childList: true, characterData: true, subtree: true });
    });
    await page.keyboard.press('Enter');
    const again = `${codec.refusalText} One valid password is one change away.`;
    await page.waitForFunction(text => window.statusChanges.at(-1) === text, {}, again);
    assert.equal(await page.evaluate(() => window.statusChanges[0]), '');

    // A repair applies from the keyboard, and is said as a decoded record: past Decode and
    // Copy, the first repair.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.closest('#lstRepair') !== null), true);
    await page.keyboard.press('Enter');
    const { circuit, wins, losses, kos } = expected[0].record;
    expectRecord(await shown(page), circuit, wins, losses, kos);
    assert.equal(await heardStart(page, `${codec.circuitNames[circuit]}, wins ${wins}, losses ${losses}, KOs ${kos}. `), true);
    assert.equal(await page.$eval('#grpRepair', group => group.hidden), true);
    await page.waitForFunction(() => document.activeElement.id === 'txtPW');
    await page.close();
});

test('repairs list the workable records first, each marked, then the others, marked "not workable"', { timeout }, async () => {
    const page = await openPage();
    // World 12-1-7 written down with one digit wrong: of its five repairs the codec sorts two
    // records that are not workable before the player's own.
    const player = passwordOf(2, 12, 1, 7);
    assert.equal(player, '185 610 4340');
    await clearAndType(page, '1856204340');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#lstRepair button');
    const entries = await page.$$eval('#lstRepair button', buttons => buttons.map(b => ({
        password: b.querySelector('.password').textContent, mark: b.querySelector('.fit').textContent,
    })));
    const valid = codec.status(codec.minWorkableWins, 0);
    const byCodec = codec.repair('1856204340').map(r => ({ password: r.password, workable: codec.status(r.record.wins, r.record.kos) === valid }));
    assert.equal(byCodec[0].workable, false);
    const expected = [...byCodec.filter(r => r.workable), ...byCodec.filter(r => !r.workable)]
        .map(r => ({ password: r.password, mark: r.workable ? 'workable' : 'not workable' }));
    assert.deepEqual(entries, expected);
    assert.equal(entries[0].password, player);
    // A screen reader hears the mark after the record: the button's name.
    const name = await page.$eval('#lstRepair li:last-child button', b => b.textContent);
    assert.match(name, /, not workable, /);
    await page.close();
});

test('bad input gets the right words: nothing near, too few digits, other characters between them', { timeout }, async () => {
    const page = await openPage();
    const refuse = async text => {
        await clearAndType(page, '');
        await page.evaluate(t => { document.getElementById('txtPW').value = t; }, text);
        await page.click('#cmdDecode');
        await waitForText(page, 'lblVerdict', codec.refusalText);
        return page.evaluate(() => ({
            heading: document.getElementById('lblRepair').textContent,
            entries: [...document.querySelectorAll('#lstRepair button')].map(b => b.textContent),
        }));
    };
    // Nothing one change away: the codec's words.
    assert.deepEqual(await refuse('000 000 0000'), { heading: codec.nothingToRepairText, entries: [] });
    // Too few digits, or none: the codec's reason, as velmar-cli repair gives it.
    const needs = `${codec.repairNeedsText.charAt(0).toUpperCase()}${codec.repairNeedsText.slice(1)}.`;
    for (const text of ['', '   ', '12345', 'abc'])
        assert.deepEqual(await refuse(text), { heading: needs, entries: [] }, text);
    await waitForText(page, 'lblSaid', `${codec.refusalText} ${needs}`);
    // A valid password with dashes: its digits alone come first.
    const dashed = await refuse('324-455-8709');
    const record = codec.decode('3244558709');
    assert.ok(record);
    assert.ok(dashed.entries[0].startsWith('324 455 8709'), dashed.entries[0]);
    assert.ok(dashed.entries[0].endsWith(codec.repair('324-455-8709')[0].change), dashed.entries[0]);
    await page.click('#lstRepair button');
    expectRecord(await shown(page), record.circuit, record.wins, record.losses, record.kos);
    await page.close();
});

// What the clipboard holds, as a paste into a text area of the test's own shows it: a real
// Control+V, which both browsers deliver without a permission to read.
async function pasted(page) {
    await page.evaluate(() => {
        const probe = Object.assign(document.createElement('textarea'), { id: 'probe' });
        document.body.append(probe);
    });
    await page.focus('#probe');
    await chord(page, 'Control+V');
    const text = await page.$eval('#probe', probe => probe.value);
    await page.$eval('#probe', probe => probe.remove());
    return text;
}

// A page opened at a link, once the module has read the link: the box shows the password of
// the record it names, or the note says it names none.
async function openAt(fragment, record) {
    const page = await browser.newPage();
    await watch(page);
    await page.goto(`${server.url}${fragment}`);
    const password = record ? passwordOf(...record) : null;
    await page.waitForFunction(p => (p === null ? !document.getElementById('lblNote').hidden
        : document.getElementById('txtPW').value === p), {}, password);
    return page;
}

const note = page => page.$eval('#lblNote', line => (line.getBoundingClientRect().height > 1 ? line.textContent : null));

test('Copy puts the chosen record\'s grouped password on the clipboard and says "Copied."', { timeout }, async () => {
    const page = await openPage();
    await page.click('label:has(#optTitle2)');
    await page.select('#cboWins', '50');
    await page.select('#cboLoss', '2');
    await page.select('#cboKO', '20');
    // What is typed and not decoded is not the record's password: Copy takes the record's.
    await clearAndType(page, '12');
    await page.click('#cmdCopy');
    assert.equal(await heard(page, 'Copied.'), true);
    assert.equal(await note(page), 'Copied.');
    assert.equal(await pasted(page), '930 018 4531');
    // From the keyboard, and the note goes with the next change.
    await page.focus('#cboKO');
    await page.keyboard.press('ArrowUp');
    assert.equal(await note(page), null);
    await page.focus('#cmdCopy');
    await page.keyboard.press('Enter');
    assert.equal(await heard(page, 'Copied.'), true);
    assert.equal(await pasted(page), passwordOf(2, 50, 2, 19));
    await page.close();
});

test('where the browser refuses the clipboard, Copy says so', { timeout, skip: !isChromium && 'the clipboard permission is refused through Chromium\'s DevTools protocol' }, async () => {
    const context = await browser.createBrowserContext();
    try {
        const cdp = await browser.target().createCDPSession();
        await cdp.send('Browser.setPermission', {
            permission: { name: 'clipboard-write' }, setting: 'denied', origin: new URL(server.url).origin, browserContextId: context.id,
        });
        const page = await context.newPage();
        await watch(page);
        await page.goto(server.url);
        await takenOver(page);
        await page.click('#cmdCopy');
        const refused = 'This browser did not let the page copy. Select the password and copy it from there.';
        assert.equal(await heard(page, refused), true);
        assert.equal(await note(page), refused);
    } finally {
        await context.close();
    }
});

test('the address names the record shown, and a link to a record opens on it', { timeout }, async () => {
    // Opening a link, in the codec's names, in any case.
    for (const [fragment, record] of [
        ['#Major-4-1-0', [1, 4, 1, 0]],
        ['#world-50-2-20', [2, 50, 2, 20]],
        ['#Minor-99-2-99', [0, 99, 2, 99]],
    ]) {
        const page = await openAt(fragment, record);
        expectRecord(await shown(page), ...record);
        assert.equal(await note(page), null, fragment);
        await page.close();
    }
    // The address follows each change in place: Back leaves the page, as it came.
    const page = await openPage();
    const entries = await page.evaluate(() => history.length);
    await page.select('#cboWins', '5');
    assert.equal(await page.evaluate(() => location.hash), '#Minor-5-0-0');
    await page.click('label:has(#optTitle1)');
    await clearAndType(page, '9300184531');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => location.hash), '#World-50-2-20');
    assert.equal(await page.evaluate(() => history.length), entries);
    // A fragment changed on an open page is followed too.
    await page.goto(`${server.url}#Major-7-0-3`);
    await page.waitForFunction(() => document.getElementById('cboWins').value === '7');
    expectRecord(await shown(page), 1, 7, 0, 3);
    await page.close();
});

test('an address that names no known record opens the first one with a polite note', { timeout }, async () => {
    const understood = 'The address names no record this page knows, so it shows the first one.';
    for (const fragment of ['#Champion-1-0-0', '#Major-100-0-0', '#Major-4-3-0', '#Major-4-1', '#Major-4-1-0-0', '#Major--4-1-0',
        '#%E0%A4%A', `#Major-${'9'.repeat(200000)}-1-0`, `#${'%'.repeat(100000)}`]) {
        const page = await openAt(fragment, null);
        expectRecord(await shown(page), 0, 0, 0, 0);
        assert.equal(await note(page), understood, fragment.slice(0, 40));
        assert.equal(await heard(page, understood), true);
        // The address follows the record shown, and the page works on.
        assert.equal(await page.evaluate(() => location.hash), '#Minor-0-0-0', fragment.slice(0, 40));
        await page.select('#cboWins', '3');
        assert.equal(await note(page), null);
        assert.equal(await page.evaluate(() => location.hash), '#Minor-3-0-0');
        await page.close();
    }
    // The same for an unknown address typed while the page is open at a record: the first
    // record, the note, and the address and Share follow.
    const page = await openAt('#World-10-0-3', [2, 10, 0, 3]);
    await page.goto(`${server.url}#Mega-1-1-1`);
    await page.waitForFunction(() => !document.getElementById('lblNote').hidden);
    expectRecord(await shown(page), 0, 0, 0, 0);
    assert.equal(await note(page), understood);
    assert.equal(await heard(page, understood), true);
    assert.equal(await page.evaluate(() => location.hash), '#Minor-0-0-0');
    await page.click('#cmdShare');
    assert.equal(await heard(page, 'Link copied.'), true);
    assert.equal(await pasted(page), `${server.url}#Minor-0-0-0`);
    await page.close();
});

test('Share offers the link to the record shown: the Web Share API where there is one, else a copy', { timeout }, async () => {
    const page = await openAt('#Major-4-1-0', [1, 4, 1, 0]);
    // Debian's browsers offer no share sheet on Linux: the link is copied.
    assert.equal(await page.evaluate(() => 'share' in navigator), false);
    await page.click('#cmdShare');
    assert.equal(await heard(page, 'Link copied.'), true);
    assert.equal(await pasted(page), `${server.url}#Major-4-1-0`);
    await page.close();
    // A browser with a share sheet (a phone's) gets the link and the title; closing the sheet
    // says nothing.
    const sharing = await browser.newPage();
    await sharing.evaluateOnNewDocument(() => {
        window.shared = [];
        Object.defineProperty(Navigator.prototype, 'share', {
            configurable: true,
            value(data) {
                window.shared.push(data);
                return window.shared.length > 1 ? Promise.reject(new DOMException('closed', 'AbortError')) : Promise.resolve();
            },
        });
    });
    await sharing.goto(`${server.url}#World-50-2-20`);
    await sharing.waitForFunction(p => document.getElementById('txtPW').value === p, {}, passwordOf(2, 50, 2, 20));
    await sharing.click('#cmdShare');
    await sharing.click('#cmdShare');
    await sleep(3 * codec.quietTime);
    assert.deepEqual(await sharing.evaluate(() => window.shared), [
        { title: codec.titleWithVersion, url: `${server.url}#World-50-2-20` },
        { title: codec.titleWithVersion, url: `${server.url}#World-50-2-20` },
    ]);
    assert.equal(await note(sharing), null);
    await sharing.close();
});

test('Reset goes back to the starting record', { timeout }, async () => {
    const page = await openPage();
    await page.click('label:has(#optTitle2)');
    await page.select('#cboWins', '77');
    await clearAndType(page, '55');
    await page.click('#mnuReset');
    const { circuit, wins, losses, kos } = startingRecord;
    expectRecord(await shown(page), circuit, wins, losses, kos);
    assert.equal(await heardStart(page, `${codec.circuitNames[circuit]}, wins ${wins}, losses ${losses}, KOs ${kos}. `), true);
    await page.close();
});

test('the keyboard alone takes a user from the start to a decoded password', { timeout }, async () => {
    const page = await openPage();
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'optTitle0');
    assert.equal(await page.evaluate(() => document.activeElement.matches(':focus-visible')), true);
    assert.equal(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle), 'solid');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'optTitle1');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'cboWins');
    // One digit: two would lean on the browser's one-second type-ahead window.
    await page.keyboard.type('9');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'cboLoss');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'cboKO');
    await page.keyboard.type('7');
    expectRecord(await shown(page), 1, 9, 1, 7);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'txtPW');
    await chord(page, 'Control+A');
    await page.keyboard.type('9300184531');
    await page.keyboard.press('Enter');
    expectRecord(await shown(page), 2, 50, 2, 20);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'cmdDecode');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'cmdCopy');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'mnuReset');
    await page.keyboard.press('Enter');
    expectRecord(await shown(page), 0, 0, 0, 0);
    await page.close();
});

test('the accessibility tree names every control and makes the status line a polite live region', { timeout, skip: !isChromium && 'the tree is read through Chromium\'s DevTools protocol' }, async () => {
    const page = await openPage();
    await clearAndType(page, '1345564381');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#lstRepair button');
    await page.click('#mnuAbout summary');
    const cdp = await page.createCDPSession();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const visible = nodes.filter(n => !n.ignored);
    const property = (node, name) => node.properties?.find(p => p.name === name)?.value.value;
    const interactive = ['radio', 'combobox', 'textbox', 'button', 'link', 'DisclosureTriangle'];
    const controls = visible.filter(n => interactive.includes(n.role?.value));
    assert.ok(controls.length >= 12, `${controls.length} controls`);
    for (const node of controls)
        assert.ok(node.name?.value?.trim(), `a ${node.role.value} without a name`);
    const named = role => controls.filter(n => n.role.value === role).map(n => n.name.value);
    assert.deepEqual(named('radio'), codec.circuitNames);
    assert.deepEqual(named('combobox'), ['Wins', 'Losses', 'KOs', 'Language']);
    assert.deepEqual(named('textbox'), ['Password']);
    for (const button of ['Decode', 'Copy', 'Reset', 'Share'])
        assert.ok(named('button').includes(button), `${button}: ${named('button').join(' | ')}`);
    // A repair is named by what it shows, read as one sentence.
    const [repair] = codec.repair('1345564381');
    const { circuit, wins, losses, kos } = repair.record;
    // (The browser may put a blank before each comma, which a screen reader does not say.)
    assert.ok(named('button').map(name => name.replace(/ ,/g, ',')).includes(
        `${repair.password}, ${codec.circuitNames[circuit]}, wins ${wins}, losses ${losses}, KOs ${kos}, `
        + `${codec.status(wins, kos) === 'Password Valid.' ? 'workable' : 'not workable'}, ${repair.change}`),
    named('button').join(' | '));
    assert.ok(visible.some(n => n.role?.value === 'group' && n.name?.value === 'Circuit'), 'the circuits form a group named Circuit');

    // The status line: the one live region there is until a new release is offered.
    const statuses = visible.filter(n => n.role?.value === 'status');
    assert.equal(statuses.length, 1);
    assert.equal(property(statuses[0], 'live'), 'polite');
    assert.equal(property(statuses[0], 'atomic'), true);
    const described = await cdp.send('DOM.describeNode', { backendNodeId: statuses[0].backendDOMNodeId });
    assert.equal(described.node.attributes[described.node.attributes.indexOf('id') + 1], 'lblStatus');
    await page.close();
});

// WCAG's contrast ratio of two colours given as rgb() or rgba() over an opaque background.
function contrast(foreground, background) {
    const channels = text => text.match(/[\d.]+/g).map(Number);
    const [br, bg, bb] = channels(background);
    const [fr, fg, fb, fa = 1] = channels(foreground);
    const mix = (f, b) => f * fa + b * (1 - fa);
    const luminance = rgb => {
        const [r, g, b] = rgb.map(v => v / 255).map(v => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const l1 = luminance([mix(fr, br), mix(fg, bg), mix(fb, bb)]);
    const l2 = luminance([br, bg, bb]);
    return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
}

// The states a reader meets: the start, a refusal with its repairs (the longest lines the page
// shows), and the About section open.
async function refusedWithAbout(page) {
    await clearAndType(page, '1345165340');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#lstRepair button');
    await page.click('#mnuAbout summary');
}

// What axe-core, a widely used accessibility checker, finds on the page as it stands.
async function axeViolations(page) {
    if (!await page.evaluate(() => typeof window.axe === 'object'))
        await page.evaluate(axeSource);
    const violations = await page.evaluate(() => window.axe.run().then(result => result.violations
        .map(v => `${v.id} (${v.impact}): ${v.nodes.map(n => n.target.join(' ')).join(', ')}`)));
    return violations;
}

for (const colorScheme of ['light', 'dark']) {
    // German too, whose words are the longest: "Zurücksetzen", "nicht verwendbar".
    const sizes = [[320, 100], [320, 150], [320, 200], [360, 100], [360, 150], [360, 200], [1280, 100], [320, 200, 'de']];
    test(`${colorScheme}, from 320 pixels wide with twice the text to a desktop: everything fits, reads with AA contrast and passes axe`, { timeout }, async () => {
        for (const [width, textPercent, language = 'en'] of sizes) {
            const where = `${width} pixels, ${textPercent} % text, ${language}`;
            const page = await openPage({ viewport: { width, height: 800 }, textPercent, colorScheme,
                url: language === 'en' ? undefined : `${server.url}?lang=${language}` });
            assert.deepEqual(await axeViolations(page), [], `${where}, at the start`);
            await refusedWithAbout(page);
            assert.deepEqual(await axeViolations(page), [], `${where}, refused with repairs and About open`);
            // The whole password readable in its box, the grouped one too.
            const box = await page.evaluate(() => {
                const b = document.getElementById('txtPW');
                const typed = [b.scrollWidth, b.clientWidth];
                document.getElementById('mnuReset').click();
                return { typed, grouped: [b.scrollWidth, b.clientWidth], value: b.value };
            });
            assert.equal(box.value.length, 12);
            assert.ok(box.grouped[0] <= box.grouped[1], `${where}: the box shows ${box.grouped[1]} of ${box.grouped[0]} pixels of ${box.value}`);
            assert.ok(box.typed[0] <= box.typed[1], `${where}: the box shows ${box.typed[1]} of ${box.typed[0]} pixels of a typed password`);
            await refusedWithAbout(page);
            const layout = await page.evaluate(() => {
                const opaque = element => {
                    for (let e = element; e; e = e.parentElement) {
                        const color = getComputedStyle(e).backgroundColor;
                        if (!/rgba\(.*, 0\)$/.test(color) && color !== 'transparent')
                            return color;
                    }
                    return getComputedStyle(document.documentElement).backgroundColor;
                };
                const pairs = [];
                for (const e of document.querySelectorAll('h1 span, legend, label, select, input, button, output span, p, summary, a, li span')) {
                    if (!e.getClientRects().length || e.classList.contains('unseen'))
                        continue;
                    const style = getComputedStyle(e);
                    if (['SELECT', 'INPUT'].includes(e.tagName))
                        pairs.push({ what: `border of ${e.id}`, fg: style.borderTopColor, bg: opaque(e.parentElement), border: true });
                    if (e.type === 'radio' || !e.textContent.trim() && !e.value)
                        continue;
                    pairs.push({ what: `${e.tagName.toLowerCase()}#${e.id}${e.className ? `.${e.className}` : ''}`, fg: style.color, bg: opaque(e) });
                }
                const box = document.getElementById('txtPW');
                box.focus();
                pairs.push({ what: 'focus ring', fg: getComputedStyle(box).outlineColor, bg: opaque(box.parentElement), border: true });
                // Anything past either edge (a desktop's scrollbar takes its room from the
                // page's), and any entry whose text runs out of its button.
                const edge = document.documentElement.clientWidth;
                const outside = [...document.querySelectorAll('main *')].filter(e => {
                    const r = e.getBoundingClientRect();
                    return r.width > 0 && !e.classList.contains('unseen') && (r.left < -0.5 || r.right > edge + 0.5);
                }).map(e => e.id || `${e.tagName}.${e.className}`);
                const spilling = [...document.querySelectorAll('#lstRepair button, #cmdDecode, #mnuReset')]
                    .filter(b => b.scrollWidth > b.clientWidth + 0.5).map(b => b.id || b.textContent);
                // Room under the card, as much as above it.
                const card = document.getElementById('frmVelmar').getBoundingClientRect();
                const below = document.documentElement.scrollHeight - (card.bottom + scrollY);
                return { pairs, outside, spilling, below, above: card.top + scrollY,
                    scrollWidth: document.documentElement.scrollWidth, dark: matchMedia('(prefers-color-scheme: dark)').matches };
            });
            assert.equal(layout.dark, colorScheme === 'dark', where);
            assert.deepEqual(layout.outside, [], where);
            assert.deepEqual(layout.spilling, [], where);
            assert.ok(layout.scrollWidth <= width, `${where}: the page scrolls sideways: ${layout.scrollWidth}`);
            if (width >= 1280)
                assert.ok(layout.below >= layout.above - 0.5, `${where}: ${layout.below} pixels under the card, ${layout.above} above it`);
            assert.ok(layout.pairs.length > 15, where);
            for (const { what, fg, bg, border } of layout.pairs) {
                const ratio = contrast(fg, bg);
                assert.ok(ratio >= (border ? 3 : 4.5), `${where}: ${what}: ${fg} on ${bg} is ${ratio.toFixed(2)}:1`);
            }
            await page.close();
        }
    });
}

// The page in German and Japanese (the longest and the widest), as a browser set to the
// language opens it: the window's translations of the codec's texts and of the texts the page
// shares with the window.
const languages = {
    de: {
        circuit: 'Liga', lists: ['Siege', 'Niederlagen', 'K.-o.-Siege'], password: 'Passwort',
        buttons: ['Dekodieren', 'Zurücksetzen'], circuits: ['Minor', 'Major', 'World'], notWorkable: 'Passwort nicht verwendbar.',
        changed: '50. Passwort ', decoded: 'World, Siege 50, Niederlagen 2, K.-o.-Siege 20. Passwort 9 3 0, 0 1 8, 4 5 3 1. Passwort gültig.',
        repaired: 'Ziffer 10: 1 -> 0', alone: 'nur die Ziffern', about: 'Die Speicherpasswörter eines Boxspiels kodieren und dekodieren.',
    },
    ja: {
        circuit: 'サーキット', lists: ['勝ち数', '負け数', 'KO勝ち数'], password: 'パスワード',
        buttons: ['デコード', 'リセット'], circuits: ['マイナー', 'メジャー', 'ワールド'], notWorkable: '使えないパスワードです。',
        changed: '50。パスワード ', decoded: 'ワールド、勝ち 50、負け 2、KO勝ち 20。パスワード 9 3 0, 0 1 8, 4 5 3 1。有効なパスワードです。',
        repaired: '10 桁目: 1 -> 0', alone: '数字のみ', about: 'ボクシングゲームのセーブ用パスワードをエンコード・デコード。',
    },
};

// A browser whose reader prefers these languages (Chromium's --accept-lang, Firefox's
// intl.accept_languages): both make navigator.languages.
const launchIn = preferred => launch({ args: [`--lang=${preferred.split(',')[0]}`, `--accept-lang=${preferred}`], prefs: { 'intl.accept_languages': preferred } });

for (const [language, expected] of Object.entries(languages)) {
    test(`in ${language}: the first frame, the texts, what a screen reader gets and the layout at 320 px`, { timeout }, async () => {
        const speaking = await launchIn(language);
        try {
            const page = await speaking.newPage();
            await watch(page);
            // Every frame until the page has loaded: one that shows the body must show it in
            // the reader's language.
            await page.evaluateOnNewDocument(() => {
                window.frames = [];
                const look = () => {
                    const legend = document.querySelector('legend');
                    window.frames.push({
                        shown: document.body !== null && getComputedStyle(document.body).visibility === 'visible',
                        legend: legend?.textContent ?? null,
                    });
                    if (document.readyState !== 'complete')
                        requestAnimationFrame(look);
                };
                requestAnimationFrame(look);
            });
            await page.setViewport({ width: 320, height: 640 });
            // (WebKitGTK tells the page its system's language alone, and WebDriver cannot run
            // the frame-watching script before the page's own: in WebKit the address names the
            // language, and the first frame is not looked at.)
            await page.goto(isWebKit ? `${server.url}?lang=${language}` : server.url);
            await takenOver(page);
            if (!isWebKit) {
                const frames = await page.evaluate(() => window.frames);
                assert.ok(frames.some(f => f.shown));
                assert.deepEqual(frames.filter(f => f.shown && f.legend !== null && f.legend !== expected.circuit), []);
            }

            const texts = await page.evaluate(() => ({
                lang: document.documentElement.lang,
                title: document.title,
                legend: document.querySelector('legend').textContent,
                lists: ['cboWins', 'cboLoss', 'cboKO'].map(id => document.querySelector(`label[for="${id}"]`).textContent.trim().split(/\s/)[0]),
                password: document.querySelector('label[for="txtPW"]').textContent,
                buttons: ['cmdDecode', 'mnuReset'].map(id => document.getElementById(id).textContent),
                circuits: [...document.querySelectorAll('#optTitles label')].map(label => label.textContent.trim()),
                verdict: document.getElementById('lblVerdict').textContent,
                language: document.getElementById('cboLanguage').value,
                about: document.querySelector('#mnuAbout [data-text="summary"]').textContent,
            }));
            assert.deepEqual(texts, {
                lang: language, title: codec.titleWithVersion, legend: expected.circuit, lists: expected.lists,
                password: expected.password, buttons: expected.buttons, circuits: expected.circuits,
                verdict: expected.notWorkable, language, about: expected.about,
            });
            // What a screen reader is told after a change, in the language.
            await page.select('#cboWins', '50');
            assert.equal(await heardStart(page, expected.changed), true);
            await clearAndType(page, '9300184531');
            await page.keyboard.press('Enter');
            assert.equal(await heard(page, expected.decoded), true);
            if (isChromium) {
                const { nodes } = await (await page.createCDPSession()).send('Accessibility.getFullAXTree');
                const named = role => nodes.filter(n => !n.ignored && n.role?.value === role).map(n => n.name?.value);
                assert.deepEqual(named('radio'), expected.circuits);
                assert.deepEqual(named('combobox').slice(0, 3), expected.lists);
                assert.deepEqual(named('textbox'), [expected.password]);
                for (const button of expected.buttons)
                    assert.ok(named('button').includes(button), `${button}: ${named('button').join(' | ')}`);
            }
            // Nothing scrolls sideways at 320 px, and each control shows its whole text.
            const layout = await page.evaluate(() => ({
                page: document.documentElement.scrollWidth,
                // (An inline element has no client width to measure.)
                cut: [...document.querySelectorAll('button, select, input, legend, label')]
                    .filter(e => getComputedStyle(e).display !== 'inline' && e.scrollWidth > e.clientWidth + 0.5)
                    .map(e => e.id || e.textContent),
            }));
            assert.ok(layout.page <= 320, `${layout.page} pixels wide`);
            assert.deepEqual(layout.cut, []);
            // A repair's change in the language: a misread last digit, and a password with dashes.
            for (const [text, change] of [['1345564381', expected.repaired], ['324-455-8709', expected.alone]]) {
                await clearAndType(page, '');
                await page.evaluate(t => { document.getElementById('txtPW').value = t; }, text);
                await page.click('#cmdDecode');
                await page.waitForFunction(text => document.querySelector('#lstRepair button .change')?.textContent === text,
                    { timeout: 10_000 }, change);
            }
            await page.close();
        } finally {
            await speaking.close();
        }
    });
}

test('the language follows the browser\'s list as the window follows the system\'s, and the menu\'s choice stays in the address', { timeout, skip: isWebKit && 'WebKitGTK gives the page no list of the reader\'s languages, only the system\'s one' }, async () => {
    for (const [preferred, language] of [['pt-PT,de', 'pt-BR'], ['en-GB,de', 'en'], ['nl,es-MX,de', 'es']]) {
        const speaking = await launchIn(preferred);
        try {
            const page = await speaking.newPage();
            await page.goto(server.url);
            assert.equal(await page.evaluate(() => document.documentElement.lang), language, preferred);
            if (language !== 'en')
                continue;
            // A reader of English chooses Japanese at a record: the page opens again in
            // Japanese at the same record, and nothing but the address keeps the choice.
            await page.goto(`${server.url}#Major-4-1-0`);
            await takenOver(page);
            await Promise.all([page.waitForNavigation(), page.select('#cboLanguage', 'ja')]);
            await takenOver(page);
            assert.equal(await page.evaluate(() => location.search + location.hash), '?lang=ja#Major-4-1-0');
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
            const { status, ...record } = await shown(page);
            assert.deepEqual(record, { circuit: 1, wins: 4, losses: 1, kos: 0, password: passwordOf(1, 4, 1, 0) });
            const stored = await page.evaluate(async () => ({
                local: localStorage.length, session: sessionStorage.length, cookies: document.cookie,
            }));
            assert.deepEqual(stored, { local: 0, session: 0, cookies: '' });
            // An unknown language in the address is the browser's choice again.
            await page.goto(`${server.url}?lang=xx`);
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        } finally {
            await speaking.close();
        }
    }
});

test('a host that serves the module without its WebAssembly type serves a working page too', { timeout }, async () => {
    // A server of its own, on another address, and so with no service worker there yet.
    const plain = await serve(site, 0, { types: { '.wasm': 'application/octet-stream' } });
    try {
        const page = await openPage({ url: plain.url });
        expectRecord(await shown(page), 0, 0, 0, 0);
        assert.ok(plain.requests.some(path => path.startsWith('/velmar.wasm')));
        await page.close();
    } finally {
        await plain.close();
    }
});

test('without WebAssembly, the controls are off and the page says what it needs', { timeout, skip: isWebKit && 'WebKitGTK\'s MiniBrowser cannot be started without WebAssembly' }, async () => {
    // A browser without WebAssembly: Chromium's JavaScript engine without its compilers, as
    // hardened browsers run it, and Firefox with WebAssembly turned off.
    const noWasm = isChromium
        ? await launch({ args: ['--js-flags=--jitless'] })
        : await launch({ prefs: { 'javascript.options.wasm': false } });
    try {
        const page = await noWasm.newPage();
        await page.goto(server.url);
        await page.waitForFunction(() => document.getElementById('txtPW').disabled);
        const state = await page.evaluate(() => ({
            enabled: [...document.querySelectorAll('input, select, button')].filter(c => !c.disabled && c.closest('form, p')).map(c => c.id),
            shown: document.getElementById('lblVerdict').textContent,
            said: document.getElementById('lblSaid').textContent,
        }));
        assert.deepEqual(state.enabled, []);
        assert.match(state.shown, /needs WebAssembly/);
        assert.equal(state.said, state.shown);
        // And they look off: dashed, muted, no hand over them, Decode no longer filled.
        const looks = await page.evaluate(() => [...document.querySelectorAll('#frmVelmar select, #frmVelmar input, #frmVelmar button')]
            .filter(c => c.disabled).map(c => {
                const style = getComputedStyle(c);
                return { id: c.id, border: style.borderTopStyle, cursor: style.cursor, background: style.backgroundColor };
            }));
        assert.ok(looks.length >= 10, `${looks.length} controls off`);
        for (const look of looks)
            assert.deepEqual([look.border, look.cursor], ['dashed', 'not-allowed'], look.id);
        const page2 = await openPage();
        const enabledDecode = await page2.$eval('#cmdDecode', b => getComputedStyle(b).backgroundColor);
        await page2.close();
        assert.notEqual(looks.find(look => look.id === 'cmdDecode').background, enabledDecode);
    } finally {
        await noWasm.close();
    }
});

test('Chromium finds the page installable as an app, with icons for every system', { timeout, skip: !isChromium && 'installability is Chromium\'s own check' }, async () => {
    // A browser with a profile of its own: Chromium installs nothing from one it forgets.
    const profile = mkdtempSync(join(tmpdir(), 'velmar-profile-'));
    const installing = await launch({ profile });
    try {
        const page = await installing.newPage();
        await page.goto(server.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const cdp = await page.createCDPSession();
        assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        const data = JSON.parse(manifest.data);
        assert.equal(data.name, codec.title);
        const icons = data.icons.map(i => `${i.sizes} ${i.type} ${i.purpose}`);
        for (const wanted of ['192x192 image/png any', '512x512 image/png any', '512x512 image/png maskable'])
            assert.ok(icons.includes(wanted), `${wanted} in ${icons.join(', ')}`);
        for (const icon of data.icons)
            assert.equal((await fetch(new URL(icon.src, server.url))).status, 200, icon.src);
        const touch = await page.$eval('link[rel="apple-touch-icon"]', link => link.href);
        assert.equal((await fetch(touch)).status, 200);
    } finally {
        await installing.close();
        rmSync(profile, { recursive: true, force: true });
    }
});

// The Explain section as the page shows it: caption, the column headers, and for each row its
// header and cells, a bit's cell as its chips' texts ("C4=1"), and the lines under the table.
const explained = page => page.$eval('#lblExplain', section => {
    const table = section.querySelector('table');
    return {
        caption: table?.caption.textContent,
        columns: table ? [...table.tHead.rows[0].cells].map(c => [c.tagName, c.scope, c.textContent]) : null,
        rows: table ? [...table.tBodies[0].rows].map(row => [...row.cells].map(c => (c.classList.contains('bits')
            ? [...c.querySelectorAll('.bit')].map(b => [...b.childNodes].filter(n => !n.classList?.contains('unseen')).map(n => n.textContent).join(''))
            : `${c.tagName} ${c.scope || ''} ${c.textContent}`.replace(/ +/g, ' ')))) : null,
        lines: [...section.querySelectorAll(':scope > p, :scope > ul')].map(e => e.textContent),
    };
});

// What the section should show for an explanation, from the codec.
function expectedRows(explanation) {
    return explanation.positions.map((p, i) => [`TH row ${i + 1}`, `TD ${p.password}`,
        ...(p.bits ? [`TD ${p.key}`, `TD ${p.raw}`, p.bits.map(b => `${b.field < 0 ? '\u2013' : b.label}=${b.set ? 1 : 0}`)] : [])]);
}

// Opens or closes the section from the keyboard, as a reader may (a click works as well, but
// WebKit gives its first click in a narrow viewport's frame to the frame).
async function toggleExplain(page) {
    await page.focus('#grpExplain summary');
    await page.keyboard.press('Enter');
}

async function openExplain(page) {
    await toggleExplain(page);
    await page.waitForSelector('#lblExplain table');
}

test('the Explain section, closed at first and fetched only when opened, takes apart the password shown and follows every change', { timeout }, async () => {
    const page = await openPage();
    // What the server was asked for: no other test opens the section before this one.
    const sectionFiles = ['/explain.js', '/explain.css', '/explain.wasm'];
    const fetched = () => sectionFiles.filter(file => server.requests.some(address => address.split('?')[0] === file));
    assert.equal(await page.$eval('#grpExplain', d => d.open), false);
    assert.deepEqual(fetched(), [], 'the first view fetches none of the section\'s files');
    await openExplain(page);
    assert.deepEqual(fetched(), sectionFiles);

    // The record shown: Minor 0 0 0.
    const start = explainer.explainRecord(startingRecord);
    let shownNow = await explained(page);
    assert.equal(shownNow.caption, `What each digit of ${passwordOf(0, 0, 0, 0)} carries`);
    assert.deepEqual(shownNow.columns, [['TH', 'col', 'Digit'], ['TH', 'col', 'Shown'], ['TH', 'col', 'Key'], ['TH', 'col', 'Raw'], ['TH', 'col', 'Bits 4 2 1']]);
    assert.deepEqual(shownNow.rows, expectedRows(start));
    assert.deepEqual(shownNow.rows[0][4], ['C4=1', 'W7=0', 'W6=0']);
    assert.deepEqual(shownNow.lines, ['Scheme 0 = (circuit 0 + losses 0) modulo 3.', 'Shown = raw + key, modulo 10.',
        'wins 0KOs 0checksum 63circuit 0losses 0', 'Checksum: 63 - digit sum 0 of wins, losses and KOs = 63.',
        'Minor, wins 0, losses 0, KOs 0. Password Not Workable.']);

    // A choice: the section follows.
    await page.select('#cboWins', '45');
    await page.select('#cboLoss', '1');
    await page.select('#cboKO', '12');
    await page.click('#optTitle1');
    await page.waitForFunction(p => document.querySelector('#lblExplain caption')?.textContent.includes(p), {}, passwordOf(1, 45, 1, 12));
    shownNow = await explained(page);
    assert.deepEqual(shownNow.rows, expectedRows(explainer.explainRecord({ circuit: 1, wins: 45, losses: 1, kos: 12 })));
    assert.equal(shownNow.lines[0], 'Scheme 2 = (circuit 1 + losses 1) modulo 3.');
    assert.equal(shownNow.lines.at(-1), 'Major, wins 45, losses 1, KOs 12. Password Valid.');

    // A typed password that Decode accepts, built under another scheme than the encoder's: the
    // section takes apart what was typed, while the box shows the encoder's password.
    await clearAndType(page, '750 718 3391');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#lblExplain caption')?.textContent.includes('750 718 3391'));
    shownNow = await explained(page);
    assert.deepEqual(shownNow.rows, expectedRows(explainer.explain('750 718 3391')));
    assert.deepEqual(shownNow.lines.slice(0, 3), ['Scheme 1, named by digit 10: 1 = key 7 + raw 4.', 'Shown = raw + key, modulo 10.',
        'For this record the encoder picks scheme 0.']);
    assert.equal(shownNow.lines.at(-2), 'Checksum read: 63.');
    assert.equal((await shown(page)).password, passwordOf(0, 0, 0, 0));

    // Refused: each check in its words, the digits read so far still shown.
    for (const [text, reason, columns] of [
        ['134 558 4380', 'Checksum read 63, expected 62.', 5],
        ['534 556 4380', 'Digit 1: raw digit 8 is above 7.', 5],
        ['134 556 4388', 'Digit 10 is 8, which names no scheme.', 2],
        ['334 916 4380', 'Wins 100 is above 99.', 5],
    ]) {
        await clearAndType(page, text);
        await page.keyboard.press('Enter');
        await page.waitForFunction(t => document.querySelector('#lblExplain caption')?.textContent.includes(t), {}, text);
        shownNow = await explained(page);
        assert.equal(shownNow.lines.at(-1), reason, text);
        assert.equal(shownNow.columns.length, columns, text);
        assert.deepEqual(shownNow.rows, expectedRows(explainer.explain(text)), text);
    }
    // Closed, it stays closed through changes; opened again, it shows the record chosen since.
    await toggleExplain(page);
    assert.equal(await page.$eval('#grpExplain', d => d.open), false);
    await page.click('#mnuReset');
    await toggleExplain(page);
    await page.waitForFunction(p => document.querySelector('#lblExplain caption')?.textContent.includes(p), {}, passwordOf(0, 0, 0, 0));
    await page.close();
});

test('the Explain section is a table a screen reader reads by its headers', { timeout }, async () => {
    const page = await openPage();
    await openExplain(page);
    assert.deepEqual(await axeViolations(page), []);
    // A bit that is always 0 is a dash to the eye and words to a screen reader.
    assert.deepEqual(await page.$$eval('#lblExplain .bit.none', bits => bits.map(b => [b.firstChild.getAttribute('aria-hidden'), b.lastChild.className, b.lastChild.textContent])).then(b => b[0]),
        ['true', 'unseen', 'unused bit, 0']);
    if (isChromium) {
        const cdp = await page.createCDPSession();
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        const visible = nodes.filter(n => !n.ignored);
        const names = role => visible.filter(n => n.role?.value === role).map(n => n.name?.value);
        assert.deepEqual(names('table'), [`What each digit of ${passwordOf(0, 0, 0, 0)} carries`]);
        assert.deepEqual(names('columnheader'), ['Digit', 'Shown', 'Key', 'Raw', 'Bits 4 2 1']);
        assert.deepEqual(names('rowheader'), Array.from({ length: 10 }, (_, i) => String(i + 1)));
        assert.equal(names('row').length, 11);
    }
    await page.close();
});

for (const colorScheme of ['light', 'dark']) {
    test(`${colorScheme}: the Explain section is whole at 320 pixels with twice the text, and its colours read with AA contrast`, { timeout }, async () => {
        for (const [width, textPercent, language = 'en'] of [[320, 200], [320, 200, 'de'], [360, 100], [1280, 100]]) {
            const where = `${width} pixels, ${textPercent} % text, ${language}`;
            const page = await openPage({ viewport: { width, height: 800 }, textPercent, colorScheme,
                url: language === 'en' ? undefined : `${server.url}?lang=${language}` });
            await openExplain(page);
            // The section speaks the page's language.
            assert.ok((await explained(page)).caption.startsWith(language === 'de' ? 'Was jede Ziffer von' : 'What each digit of'), where);
            // A refused password shows every kind of line, a bit set where it must not be too.
            await clearAndType(page, '134 557 4381');
            await page.keyboard.press('Enter');
            await page.waitForFunction(() => document.querySelector('#lblExplain caption')?.textContent.includes('134 557 4381'));
            for (const text of ['134 557 4380', '134 558 4380']) {
                const layout = await page.evaluate(() => {
                    const edge = document.getElementById('lblExplain').getBoundingClientRect();
                    const outside = [...document.querySelectorAll('#grpExplain *')].filter(e => {
                        const r = e.getBoundingClientRect();
                        return r.width > 0 && !e.classList.contains('unseen') && (r.left < edge.left - 0.5 || r.right > edge.right + 0.5);
                    }).map(e => `${e.tagName}.${e.className} ${e.textContent}`);
                    const opaque = element => {
                        for (let e = element; e; e = e.parentElement) {
                            const color = getComputedStyle(e).backgroundColor;
                            if (!/rgba\(.*, 0\)$/.test(color) && color !== 'transparent')
                                return color;
                        }
                        return getComputedStyle(document.documentElement).backgroundColor;
                    };
                    const pairs = [...document.querySelectorAll('#grpExplain caption, #grpExplain th, #grpExplain td.digit, #grpExplain .bit, #grpExplain p, #grpExplain li')]
                        .map(e => ({ what: `${e.tagName}.${e.className} ${e.textContent}`, fg: getComputedStyle(e).color, bg: opaque(e) }));
                    // A bit's frame, and a field's mark in the list, against what is around it.
                    const frames = [...document.querySelectorAll('#grpExplain .bit:not(.none), #grpExplain li')]
                        .map(e => ({ what: `frame of ${e.className} ${e.textContent}`, fg: getComputedStyle(e)[e.tagName === 'LI' ? 'borderLeftColor' : 'borderTopColor'], bg: opaque(e.parentElement) }));
                    return { outside, pairs, frames, scrollWidth: document.documentElement.scrollWidth };
                });
                assert.deepEqual(layout.outside, [], where);
                assert.ok(layout.scrollWidth <= width, `${where}: the page scrolls sideways: ${layout.scrollWidth}`);
                assert.ok(layout.pairs.length > 50, where);
                for (const { what, fg, bg } of layout.pairs)
                    assert.ok(contrast(fg, bg) >= 4.5, `${where}: ${what}: ${fg} on ${bg} is ${contrast(fg, bg).toFixed(2)}:1`);
                for (const { what, fg, bg } of layout.frames)
                    assert.ok(contrast(fg, bg) >= 3, `${where}: ${what}: ${fg} on ${bg} is ${contrast(fg, bg).toFixed(2)}:1`);
                await clearAndType(page, text);
                await page.keyboard.press('Enter');
                await page.waitForFunction(t => document.querySelector('#lblExplain caption')?.textContent.includes(t), {}, text);
            }
            await page.close();
        }
    });
}

test('no request leaves the page\'s origin, and nothing is reported on the console', { timeout }, async () => {
    const page = await openPage();
    await page.close();
    assert.ok(requests.length > 5);
    // The tests' own servers are all on this machine's loopback address.
    const foreign = requests.filter(url => !url.startsWith('data:') && new URL(url).hostname !== '127.0.0.1');
    assert.deepEqual(foreign, []);
    assert.deepEqual(problems, [], problems.join('\n'));
});

test('once opened, the page opens and works with the server stopped', { timeout }, async () => {
    const page = await openPage();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // The Explain section, once opened, has the worker keep its files.
    await openExplain(page);
    await page.waitForFunction(async () => {
        const kept = [];
        for (const name of await caches.keys())
            kept.push(...(await (await caches.open(name)).keys()).map(request => new URL(request.url).pathname));
        return ['/explain.js', '/explain.css', '/explain.wasm'].every(file => kept.includes(file));
    }, { polling: 200, timeout: 30_000 });
    // A page opened in German has the worker keep the German texts, and only those.
    const german = await openPage({ url: `${server.url}?lang=de` });
    const keptTexts = () => german.evaluate(async () => {
        const kept = [];
        for (const name of await caches.keys())
            kept.push(...(await (await caches.open(name)).keys()).map(request => request.url));
        return kept.filter(url => /\/texts-/.test(url)).map(url => new URL(url).pathname);
    });
    const deadline = Date.now() + 30_000;
    while ((await keptTexts()).length === 0 && Date.now() < deadline)
        await new Promise(resolve => { setTimeout(resolve, 100); });
    assert.deepEqual(await keptTexts(), ['/texts-de.js']);
    await server.close();
    await german.reload();
    await takenOver(german);
    assert.deepEqual(await german.evaluate(() => [document.documentElement.lang, document.querySelector('legend').textContent]),
        ['de', languages.de.circuit]);
    await german.close();
    // A language never opened online cannot have its texts offline: the page shows, and
    // works, in English.
    const japanese = await browser.newPage();
    await japanese.goto(`${server.url}?lang=ja`);
    await takenOver(japanese);
    assert.deepEqual(await japanese.evaluate(() => [document.documentElement.lang, document.querySelector('legend').textContent,
        getComputedStyle(document.body).visibility, document.getElementById('cboLanguage').value]), ['en', 'Circuit', 'visible', 'en']);
    await clearAndType(japanese, '9300184531');
    await japanese.keyboard.press('Enter');
    expectRecord(await shown(japanese), 2, 50, 2, 20);
    await japanese.close();
    const served = server.requests.length;
    await page.reload();
    await takenOver(page);
    expectRecord(await shown(page), 0, 0, 0, 0);
    await clearAndType(page, '9300184531');
    await page.keyboard.press('Enter');
    expectRecord(await shown(page), 2, 50, 2, 20);
    const another = await browser.newPage();
    await another.goto(`${server.url}?again`);
    await takenOver(another);
    expectRecord(await shown(another), 0, 0, 0, 0);
    // A link to a record opens on it offline too.
    await another.goto(`${server.url}#Major-4-1-0`);
    await another.reload();
    await takenOver(another);
    expectRecord(await shown(another), 1, 4, 1, 0);
    // The Explain section's script was kept too.
    await openExplain(another);
    assert.equal(server.requests.length, served);
    await another.close();
    await page.close();
});

console.log(`# in ${browserName}, served by ${serverName}`);
