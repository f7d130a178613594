// SPDX-License-Identifier: MIT
// Debian's Chromium and Firefox ESR, driven through puppeteer-core (Chromium over its DevTools
// protocol, Firefox over WebDriver BiDi), and Debian's WebKitGTK through WebKitWebDriver
// (webkit.mjs, with the same calls), for the page's tests, its benchmark and its screenshots.
// Nothing is downloaded: the browsers are the system's.
//   VELMAR_BROWSER=chromium|firefox|webkit   which one (chromium by default)
//   CHROMIUM, FIREFOX                 their programs (/usr/bin/chromium, /usr/bin/firefox-esr)
import { createRequire } from 'node:module';
import { launchWebKit } from './webkit.mjs';

const require = createRequire(new URL('./package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

export const browserName = process.env.VELMAR_BROWSER ?? 'chromium';
export const isChromium = browserName === 'chromium';
export const isWebKit = browserName === 'webkit';
if (!['chromium', 'firefox', 'webkit'].includes(browserName))
    throw new Error(`VELMAR_BROWSER=${browserName}: chromium, firefox or webkit`);

// The size of text a reader chose, as a percentage of the browsers' usual 16 pixels, and the
// colour scheme. Chromium takes both per page; Firefox only as preferences of the whole
// browser, so a Firefox is started for each pair of them.
const usualTextSize = 16;

const chromiumArgs = extra => [
    // Root has no user namespace sandbox; the machine has no network beyond this one.
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    ...extra,
];

// Starts the browser. options: { textPercent, colorScheme, profile, args (Chromium's), prefs
// (Firefox's) }.
export async function launch({ textPercent = 100, colorScheme = null, args = [], prefs: more = {}, profile } = {}) {
    if (isWebKit)
        return launchWebKit({ textPercent, colorScheme, languages: more['intl.accept_languages'] ?? null, webAssembly: more['javascript.options.wasm'] !== false });
    if (isChromium) {
        return puppeteer.launch({
            executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
            headless: true, args: chromiumArgs(args), userDataDir: profile,
        });
    }
    // Scrollbars as a desktop's Firefox draws them, taking room beside the page, rather than
    // over it as on a phone: the narrower case for the layout.
    const prefs = {
        'font.size.variable.x-western': Math.round(usualTextSize * textPercent / 100),
        'widget.gtk.overlay-scrollbars.enabled': false, 'widget.non-native-theme.scrollbar.style': 4,
        ...more,
    };
    if (colorScheme)
        prefs['layout.css.prefers-color-scheme.content-override'] = colorScheme === 'dark' ? 0 : 1;
    return puppeteer.launch({
        browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
        headless: true, extraPrefsFirefox: prefs, userDataDir: profile,
    });
}

// Applies a text size and colour scheme to a page of a browser that launch() started with
// the same ones (in Firefox they are the browser's already).
export async function look(page, { textPercent = 100, colorScheme = null } = {}) {
    if (!isChromium)
        return;
    if (textPercent !== 100) {
        const cdp = await page.createCDPSession();
        const standard = Math.round(usualTextSize * textPercent / 100);
        await cdp.send('Page.setFontSizes', { fontSizes: { standard, fixed: Math.round(standard * 13 / 16) } });
    }
    if (colorScheme)
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: colorScheme }]);
}

// A key with modifiers, as "Control+A" or "Shift+Tab".
export async function chord(page, keys) {
    const parts = keys.split('+');
    const key = parts.pop();
    for (const modifier of parts)
        await page.keyboard.down(modifier);
    await page.keyboard.press(key.length === 1 && /[a-z]/i.test(key) ? `Key${key.toUpperCase()}` : key);
    for (const modifier of parts.reverse())
        await page.keyboard.up(modifier);
}

export const sleep = ms => new Promise(resolve => { setTimeout(resolve, ms); });
