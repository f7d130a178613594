// SPDX-License-Identifier: MIT
// Takes the documents' pictures of the web page in Debian's Chromium: a phone, the smallest
// phone with twice the usual text size, and a desktop, each light and dark, each after a
// password was typed and decoded (accepted on the phones, the About section open on the
// first, refused with its repairs on the desktop); and a phone in German and in Japanese, as a
// browser set to the language opens it, at a record that is not workable; and the Explain
// section open on a phone after a decode.
//   node tools/web/screenshots.mjs SITE OUTPUT_FOLDER
// Needs puppeteer-core from tests/web (tests/web/npm-ci.sh).
import { join } from 'node:path';
import { chord, launch, look, sleep } from '../../tests/web/browser.mjs';
import { serve } from './serve.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    console.error('usage: node screenshots.mjs SITE OUTPUT_FOLDER');
    process.exit(2);
}

const server = await serve(site);
const browser = await launch();
try {
    const shots = [
        { name: 'web-phone', viewport: { width: 360, height: 740, deviceScaleFactor: 2 }, password: '9300184531', about: true },
        { name: 'web-phone-320-text-200', viewport: { width: 320, height: 640, deviceScaleFactor: 2 }, textPercent: 200, password: '1345165340' },
        { name: 'web-desktop', viewport: { width: 1024, height: 760, deviceScaleFactor: 1 }, password: '1345165340' },
    ];
    for (const shot of shots) {
        for (const colorScheme of ['light', 'dark']) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport(shot.viewport);
            await look(page, { textPercent: shot.textPercent, colorScheme });
            await page.goto(server.url);
            await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
            await page.focus('#txtPW');
            await chord(page, 'Control+A');
            await page.keyboard.type(shot.password);
            await page.keyboard.press('Enter');
            if (shot.about)
                await page.evaluate(() => { document.getElementById('mnuAbout').open = true; });
            await sleep(300);
            const file = join(output, `${shot.name}-${colorScheme}.png`);
            await page.screenshot({ path: file, fullPage: shot.name !== 'web-desktop' });
            console.log(file);
            await context.close();
        }
    }
    // The Explain section alone, open on a phone after a password was typed and decoded. (A
    // larger text size is lost when the viewport grows to take the section whole.)
    for (const shot of [
        { name: 'web-explain', viewport: { width: 360, height: 740, deviceScaleFactor: 2 }, password: '380 456 8809' },
    ]) {
        for (const colorScheme of ['light', 'dark']) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport(shot.viewport);
            await look(page, { colorScheme });
            await page.goto(server.url);
            await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
            await page.click('#grpExplain summary');
            await page.focus('#txtPW');
            await chord(page, 'Control+A');
            await page.keyboard.type(shot.password);
            await page.keyboard.press('Enter');
            await page.waitForSelector('#lblExplain table');
            await sleep(300);
            const file = join(output, `${shot.name}-${colorScheme}.png`);
            // The whole page in the viewport, so that the section is drawn as it is laid out.
            const height = await page.evaluate(() => document.documentElement.scrollHeight);
            await page.setViewport({ ...shot.viewport, height });
            await sleep(300);
            const clip = await page.$eval('#grpExplain', e => {
                const r = e.getBoundingClientRect();
                return { x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height };
            });
            await page.screenshot({ path: file, clip });
            console.log(file);
            await context.close();
        }
    }
    for (const language of ['de', 'ja']) {
        const speaking = await launch({ args: [`--lang=${language}`, `--accept-lang=${language}`] });
        try {
            const page = await speaking.newPage();
            await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2 });
            await look(page, { colorScheme: 'light' });
            await page.goto(`${server.url}#Major-2-1-5`);
            await page.waitForFunction(() => document.getElementById('txtPW').value !== '' && !document.documentElement.classList.contains('translating'));
            await sleep(300);
            const file = join(output, `web-phone-${language}.png`);
            await page.screenshot({ path: file, fullPage: true });
            console.log(file);
        } finally {
            await speaking.close();
        }
    }
} finally {
    await browser.close();
    await server.close();
}
