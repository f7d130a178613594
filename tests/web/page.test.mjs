// SPDX-License-Identifier: MIT
// The web page in Debian's Chromium, driven through real input events: encoding by choosing,
// decoding by typing and Enter, the key filter, repairs, Reset, keyboard-only use, what the
// accessibility tree tells a screen reader, contrast and layout at phone and desktop widths in
// light and dark, no request to another origin, and the page working again with the server
// stopped.
//   VELMAR_SITE=build-web/site node --test tests/web/page.test.mjs
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

// Service workers' own requests are reported like the page's only with this set.
process.env.PW_EXPERIMENTAL_SERVICE_WORKER_NETWORK_EVENTS = '1';
const { chromium } = await import('playwright-core');

const here = fileURLToPath(new URL('.', import.meta.url));
const site = process.env.VELMAR_SITE;
assert.ok(site, 'set VELMAR_SITE to the built site (build-web/site)');
const { serve } = await import(pathToFileURL(join(here, '../../tools/web/serve.mjs')).href);
// The page's module as the page has it; a data: URL makes it a module for any Node.
const { Codec } = await import(`data:text/javascript;base64,${readFileSync(join(site, 'velmar.js')).toString('base64')}`);

const timeout = 120_000;
const executablePath = process.env.CHROMIUM ?? '/usr/bin/chromium';
const chromiumArgs = [
    // Root has no user namespace sandbox; the machine has no network beyond this one.
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
];
let codec;
let server;
let browser;
let context;
const requests = [];
const problems = [];

before(async () => {
    codec = await Codec.load(readFileSync(join(site, 'velmar.wasm')));
    server = await serve(site);
    browser = await chromium.launch({ executablePath, args: chromiumArgs });
    context = await browser.newContext();
    context.setDefaultTimeout(30_000);
    context.on('request', request => requests.push(request.url()));
    context.on('page', page => {
        page.on('console', message => {
            if (message.type() === 'error' || message.type() === 'warning')
                problems.push(`${message.type()}: ${message.text()}`);
        });
        page.on('pageerror', error => problems.push(`page error: ${error.message}`));
    });
});

after(async () => {
    await browser?.close();
    await server?.close();
});

async function openPage(options = {}) {
    const page = await context.newPage();
    if (options.viewport)
        await page.setViewportSize(options.viewport);
    if (options.colorScheme)
        await page.emulateMedia({ colorScheme: options.colorScheme });
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
    return page;
}

const passwordOf = (c, w, l, k) => codec.encode(c, w, l, k);

async function shown(page) {
    return page.evaluate(() => ({
        circuit: [...document.querySelectorAll('input[name="optTitle"]')].findIndex(o => o.checked),
        wins: Number(document.getElementById('cboWins').value),
        losses: Number(document.getElementById('cboLoss').value),
        kos: Number(document.getElementById('cboKO').value),
        password: document.getElementById('txtPW').value,
        status: document.getElementById('lblStatus').textContent,
    }));
}

function expectRecord(actual, c, w, l, k) {
    assert.deepEqual(actual, {
        circuit: c, wins: w, losses: l, kos: k, password: passwordOf(c, w, l, k), status: codec.status(w, k),
    });
}

async function clearAndType(page, text) {
    await page.focus('#txtPW');
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(text);
}

test('opens on the default record, with the controls the window has, named as there', { timeout }, async () => {
    const page = await openPage();
    expectRecord(await shown(page), 0, 0, 0, 0);
    assert.equal(await page.inputValue('#txtPW'), '134 556 4380');
    assert.equal(await page.title(), codec.titleWithVersion);
    const controls = await page.evaluate(() => ({
        circuits: [...document.querySelectorAll('input[name="optTitle"]')].map(o => [o.id, o.value, o.labels[0].textContent.trim()]),
        lists: ['cboWins', 'cboLoss', 'cboKO'].map(id => [...document.getElementById(id).options].map(o => o.value).join()),
        box: document.getElementById('txtPW').inputMode,
        limit: document.getElementById('txtPW').maxLength,
    }));
    assert.deepEqual(controls.circuits, codec.circuitNames.map((name, i) => [`optTitle${i}`, String(i), name]));
    const numbers = max => Array.from({ length: max + 1 }, (_, n) => n).join();
    assert.deepEqual(controls.lists, [numbers(codec.maxWins), numbers(codec.maxLosses), numbers(codec.maxKos)]);
    assert.equal(controls.box, 'numeric');
    assert.equal(controls.limit, codec.passwordBoxLimit);
    await page.close();
});

test('every choice shows its password and verdict', { timeout }, async () => {
    const page = await openPage();
    await page.click('label:has(#optTitle2)');
    expectRecord(await shown(page), 2, 0, 0, 0);
    // A choice as the list makes it (typing into a list is Chromium's own type-ahead, whose
    // one-second window a busy machine may miss).
    await page.selectOption('#cboWins', '50');
    expectRecord(await shown(page), 2, 50, 0, 0);
    await page.focus('#cboLoss');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    expectRecord(await shown(page), 2, 50, 2, 0);
    await page.selectOption('#cboKO', '20');
    expectRecord(await shown(page), 2, 50, 2, 20);
    assert.equal((await shown(page)).password, '930 018 4531');
    assert.equal((await shown(page)).status, 'Password Valid.');
    // Typed text that is not decoded gives way to the next choice.
    await clearAndType(page, '123');
    await page.click('label:has(#optTitle1)');
    expectRecord(await shown(page), 1, 50, 2, 20);
    await page.close();
});

test('typing filters as the window does; pasting does not', { timeout }, async () => {
    const page = await openPage();
    await clearAndType(page, '12ab3 4.5-');
    assert.equal(await page.inputValue('#txtPW'), '12345');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Home');
    await page.keyboard.press('Delete');
    assert.equal(await page.inputValue('#txtPW'), '235');
    // Text that arrives at once, as on-screen keyboards and input methods send it, keeps its
    // ASCII digits alone, like the same characters typed one by one.
    await page.keyboard.press('End');
    await page.keyboard.insertText('x6 y');
    assert.equal(await page.inputValue('#txtPW'), '2356');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Input.imeSetComposition', { text: '\uff17a', selectionStart: 2, selectionEnd: 2 });
    await cdp.send('Input.insertText', { text: '\uff17a8' });
    assert.equal(await page.inputValue('#txtPW'), '23568');
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    await page.evaluate(() => navigator.clipboard.writeText('930-018 4531x'));
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+V');
    assert.equal(await page.inputValue('#txtPW'), '930-018 4531x');
    await page.close();
});

test('Enter and the Decode button decode; an accepted password selects its record', { timeout }, async () => {
    const page = await openPage();
    await clearAndType(page, '9300184531');
    await page.keyboard.press('Enter');
    expectRecord(await shown(page), 2, 50, 2, 20);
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
    await page.waitForFunction(text => document.getElementById('lblStatus').textContent === text, codec.refusalText);
    assert.deepEqual(await shown(page), { ...before, password: '1345564381', status: codec.refusalText });
    const expected = codec.repair('1345564381');
    const entries = await page.locator('#lstRepair button').allTextContents();
    assert.equal(entries.length, expected.length);
    entries.forEach((entry, i) => assert.ok(entry.startsWith(expected[i].password), entry));
    assert.ok(entries[0].includes(expected[0].change), entries[0]);

    // The same refusal again is said again: the live region's text changes and comes back.
    await page.evaluate(() => {
        window.statusChanges = [];
        const status = document.getElementById('lblStatus');
        new MutationObserver(() => window.statusChanges.push(status.textContent))
            .observe(status, { childList: true, characterData: true, subtree: true });
    });
    await page.keyboard.press('Enter');
    await page.waitForFunction(text => window.statusChanges.at(-1) === text, codec.refusalText);
    assert.deepEqual(await page.evaluate(() => window.statusChanges), ['', codec.refusalText]);

    // A repair applies from the keyboard.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.closest('#lstRepair') !== null), true);
    await page.keyboard.press('Enter');
    const { circuit, wins, losses, kos } = expected[0].record;
    expectRecord(await shown(page), circuit, wins, losses, kos);
    assert.equal(await page.isHidden('#grpRepair'), true);
    await page.waitForFunction(() => document.activeElement.id === 'txtPW');

    // Nothing one change away: said in the codec's words.
    await clearAndType(page, '000 000 0000');
    await page.keyboard.press('Enter');
    await page.waitForFunction(text => document.getElementById('lblRepair').textContent === text, codec.nothingToRepairText);
    assert.equal(await page.locator('#lstRepair li').count(), 0);
    await page.close();
});

test('Reset goes back to Minor, 0, 0, 0', { timeout }, async () => {
    const page = await openPage();
    await page.click('label:has(#optTitle2)');
    await page.selectOption('#cboWins', '77');
    await clearAndType(page, '55');
    await page.click('#mnuReset');
    expectRecord(await shown(page), 0, 0, 0, 0);
    await page.close();
});

test('the keyboard alone takes a user from the start to a decoded password', { timeout }, async () => {
    const page = await openPage();
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'optTitle0');
    assert.equal(await page.evaluate(() => document.activeElement.matches(':focus-visible')), true);
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.equal(outline, 'solid');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'optTitle1');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'cboWins');
    // One digit: two would lean on Chromium's one-second type-ahead window.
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
    await page.keyboard.press('Control+A');
    await page.keyboard.type('9300184531');
    await page.keyboard.press('Enter');
    expectRecord(await shown(page), 2, 50, 2, 20);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'cmdDecode');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'mnuReset');
    await page.keyboard.press('Enter');
    expectRecord(await shown(page), 0, 0, 0, 0);
    await page.close();
});

test('the accessibility tree names every control and makes the status line a polite live region', { timeout }, async () => {
    const page = await openPage();
    await clearAndType(page, '1345564381');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#lstRepair button');
    await page.click('#mnuAbout summary');
    const cdp = await context.newCDPSession(page);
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
    assert.deepEqual(named('combobox'), ['Wins', 'Losses', 'KOs']);
    assert.deepEqual(named('textbox'), ['Password']);
    assert.ok(named('button').includes('Decode') && named('button').includes('Reset'));
    assert.ok(named('button').some(name => name.startsWith(codec.repair('1345564381')[0].password)));
    assert.ok(visible.some(n => n.role?.value === 'group' && n.name?.value === 'Circuit'), 'the circuits form a group named Circuit');

    const statuses = visible.filter(n => n.role?.value === 'status');
    assert.equal(statuses.length, 1);
    assert.equal(property(statuses[0], 'live'), 'polite');
    assert.equal(property(statuses[0], 'atomic'), true);
    const status = await cdp.send('DOM.describeNode', { backendNodeId: statuses[0].backendDOMNodeId });
    assert.equal(status.node.attributes[status.node.attributes.indexOf('id') + 1], 'lblStatus');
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

for (const colorScheme of ['light', 'dark']) {
    for (const width of [320, 1280]) {
        test(`${colorScheme}, ${width} pixels wide: everything fits and reads with AA contrast`, { timeout }, async () => {
            const page = await openPage({ viewport: { width, height: 800 }, colorScheme });
            await clearAndType(page, '1345564381');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#lstRepair button');
            await page.click('#mnuAbout summary');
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
                for (const e of document.querySelectorAll('h1 span, legend, label, select, input, button, output, p, summary, a, li')) {
                    if (!e.getClientRects().length)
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
                const outside = [...document.querySelectorAll('main *')].filter(e => {
                    const r = e.getBoundingClientRect();
                    return r.width > 0 && (r.left < -0.5 || r.right > innerWidth + 0.5);
                }).map(e => e.id || e.tagName);
                return { pairs, outside, scrollWidth: document.documentElement.scrollWidth, dark: matchMedia('(prefers-color-scheme: dark)').matches };
            });
            assert.equal(layout.dark, colorScheme === 'dark');
            assert.deepEqual(layout.outside, []);
            assert.ok(layout.scrollWidth <= width, `the page scrolls sideways: ${layout.scrollWidth}`);
            assert.ok(layout.pairs.length > 15);
            for (const { what, fg, bg, border } of layout.pairs) {
                const ratio = contrast(fg, bg);
                assert.ok(ratio >= (border ? 3 : 4.5), `${what}: ${fg} on ${bg} is ${ratio.toFixed(2)}:1`);
            }
            await page.close();
        });
    }
}

test('a host that serves the module without its WebAssembly type serves a working page too', { timeout }, async () => {
    // A context of its own, without the service worker, which would answer from its cache.
    const plain = await browser.newContext({ serviceWorkers: 'block' });
    const page = await plain.newPage();
    let retyped = 0;
    await page.route('**/velmar.wasm', async route => {
        const response = await route.fetch();
        await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
        ++retyped;
    });
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
    expectRecord(await shown(page), 0, 0, 0, 0);
    assert.ok(retyped > 0);
    await plain.close();
});

test('Chromium finds the page installable as an app', { timeout }, async () => {
    // Not in the tests' context: Chromium installs nothing from a profile that it forgets.
    const profile = mkdtempSync(join(tmpdir(), 'velmar-profile-'));
    const installing = await chromium.launchPersistentContext(profile, { executablePath, args: chromiumArgs });
    try {
        const page = installing.pages()[0] ?? await installing.newPage();
        await page.goto(server.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const cdp = await installing.newCDPSession(page);
        assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        assert.equal(JSON.parse(manifest.data).name, codec.title);
    } finally {
        await installing.close();
        rmSync(profile, { recursive: true, force: true });
    }
});

test('no request leaves the page\'s origin, and nothing is reported on the console', { timeout }, async () => {
    const page = await openPage();
    await page.close();
    assert.ok(requests.length > 5);
    const foreign = requests.filter(url => new URL(url).origin !== new URL(server.url).origin);
    assert.deepEqual(foreign, []);
    assert.deepEqual(problems, []);
});

test('once opened, the page opens and works with the server stopped', { timeout }, async () => {
    const page = await openPage();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await server.close();
    const served = server.requests.length;
    await page.reload();
    await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
    expectRecord(await shown(page), 0, 0, 0, 0);
    await clearAndType(page, '9300184531');
    await page.keyboard.press('Enter');
    expectRecord(await shown(page), 2, 50, 2, 20);
    const another = await context.newPage();
    await another.goto(`${server.url}?again`);
    await another.waitForFunction(() => document.getElementById('txtPW').value !== '');
    expectRecord(await shown(another), 0, 0, 0, 0);
    assert.equal(server.requests.length, served);
    await another.close();
    await page.close();
});
