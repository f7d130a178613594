// SPDX-License-Identifier: MIT
// Velmar's web page: the codec's WebAssembly module behind the page's controls. The page shows
// the password and verdict of the record chosen, decodes a typed password as the window's
// Decode button does, and lists the valid passwords one change away from a refused one.
// The build wrote the controls and the starting record's password into index.html (site.mjs);
// the page takes them over as they stand.

import { recordFragment, recordOfFragment } from './address.js';
import { Codec, Module, startingRecord } from './codec.js';
import { keepForOffline } from './updates.js';
import { sentence, whyNotWorkable, wordsIn } from './words.js';

const element = id => document.getElementById(id);
const isDigit = c => c >= '0' && c <= '9';
const digitsOf = text => Array.from(text).filter(isDigit).join('');

// The repairs as the page lists them: a player's written-down password is a workable record's,
// as the game only ever shows those, so the workable records come first and the others after
// them, each marked; within each group the codec's order stays (the text's digits alone first
// when they are valid, then by password). null stays null.
export function rankedForAPlayer(codec, repairs) {
    if (repairs === null)
        return null;
    const marked = repairs.map(repair => ({ ...repair, workable: codec.workable(repair.record.wins, repair.record.kos) }));
    return [...marked.filter(repair => repair.workable), ...marked.filter(repair => !repair.workable)];
}

class Page {
    constructor(codec, words) {
        this.codec = codec;
        this.words = words;
        this.password = element('txtPW');
        this.wins = element('cboWins');
        this.losses = element('cboLoss');
        this.kos = element('cboKO');
        this.circuits = [...document.querySelectorAll('input[name="optTitle"]')];

        element('frmRecord').addEventListener('change', event => {
            const list = [this.wins, this.losses, this.kos].includes(event.target) ? event.target : null;
            this.encode(list ? list.value : null);
        });
        element('frmDecode').addEventListener('submit', event => {
            event.preventDefault();
            this.decode();
        });
        element('mnuReset').addEventListener('click', () => this.select(startingRecord, true));
        // Copy takes the chosen record's password, grouped as shown, whatever was typed since.
        element('cmdCopy').addEventListener('click', () => {
            const { circuit, wins, losses, kos } = this.record;
            this.copy(this.codec.encode(circuit, wins, losses, kos), this.words.copied, this.words.copyRefused);
        });
        element('cmdShare').addEventListener('click', () => this.share());
        // The Explain section takes apart the password shown, or the text typed once Decode
        // has read it (null: the record shown).
        this.explained = null;
        element('grpExplain').addEventListener('toggle', () => this.explain());
        addEventListener('hashchange', () => this.openAddress());
        this.filterTyping();
        if (this.openAddress())
            return;
        // A choice made before the module was ready, or one the browser brought back on
        // reload, is shown as any other; the starting record is shown already.
        const shown = this.codec.encode(...Object.values(this.record));
        if (shown !== this.password.value && this.password.value === this.#startingPassword)
            this.encode(null, false);
    }

    // Shows the record that the address names; when it names none the page knows, shows the
    // starting record with a polite note, and the address follows, as after any change.
    // Returns whether the address named anything.
    openAddress() {
        const record = recordOfFragment(this.codec, location.hash);
        if (record === undefined)
            return false;
        this.select(record ?? startingRecord, true);
        if (record === null)
            this.note(this.words.linkNotUnderstood);
        return true;
    }

    // The address follows the record shown, in place: a link copied or bookmarked opens on
    // it, and Back leaves the page rather than stepping through every change.
    followInAddress() {
        const fragment = recordFragment(this.codec, this.record);
        if (location.hash !== fragment)
            history.replaceState(history.state, '', fragment);
    }

    // A line under the status line (aria-hidden: a screen reader hears it from the status
    // line's sentence), until the next change.
    note(text) {
        const line = element('lblNote');
        line.textContent = text;
        line.hidden = !text;
        if (text)
            this.say(text);
    }

    async copy(text, done, refused) {
        try {
            if (!navigator.clipboard)
                throw new Error('no clipboard');
            await navigator.clipboard.writeText(text);
            this.note(done);
        } catch {
            this.note(refused);
        }
    }

    // The Web Share API where the browser has it (phones, mostly), else the link copied.
    async share() {
        const url = location.href;
        if (navigator.share) {
            try {
                await navigator.share({ title: document.title, url });
                return;
            } catch (error) {
                // The visitor closed the share sheet: nothing to say.
                if (error.name === 'AbortError')
                    return;
            }
        }
        await this.copy(url, this.words.linkCopied, this.words.linkCopyRefused(url));
    }

    get #startingPassword() {
        const { circuit, wins, losses, kos } = startingRecord;
        return this.codec.encode(circuit, wins, losses, kos);
    }

    // A circuit's name as the window shows it in the page's language.
    circuitName(circuit) {
        return this.words.codec(this.codec.circuitNames[circuit]);
    }

    get record() {
        const circuit = this.circuits.findIndex(option => option.checked);
        return { circuit, wins: this.wins.selectedIndex, losses: this.losses.selectedIndex, kos: this.kos.selectedIndex };
    }

    // Only what changes is set: a screen reader presents every change of a list's selection.
    // announce: the record is said, as after a decode.
    select(record, announce) {
        const { circuit, wins, losses, kos } = record;
        this.circuits[circuit].checked = true;
        for (const [list, value] of [[this.wins, wins], [this.losses, losses], [this.kos, kos]]) {
            if (list.selectedIndex !== value)
                list.selectedIndex = value;
        }
        this.encode(announce ? this.words.record(this.circuitName(circuit), record) : null);
    }

    // The chosen record's password and verdict, as the window shows them after every change,
    // and, for a screen reader, what changed (a list's new number, a record) before them.
    encode(change, say = true) {
        const { circuit, wins, losses, kos } = this.record;
        this.password.value = this.codec.encode(circuit, wins, losses, kos);
        const verdict = this.words.codec(this.codec.status(wins, kos));
        const why = whyNotWorkable(this.codec, wins, kos, this.words);
        this.showRepairs(null);
        this.note('');
        this.followInAddress();
        this.explained = null;
        this.explain();
        if (!say) {
            this.show({ verdict, why });
            return;
        }
        const result = this.words.result(this.codec.spoken(this.password.value), verdict);
        const spoken = change === null ? result : this.words.changeThenResult(change, result);
        this.show({ before: spoken.slice(0, spoken.length - verdict.length), verdict, why });
    }

    decode() {
        const text = this.password.value;
        const record = this.codec.decode(text);
        if (record) {
            this.select(record, true);
            this.explained = text;
            this.explain();
            return;
        }
        const repairs = rankedForAPlayer(this.codec, this.codec.repair(text));
        const heading = repairs === null ? sentence(this.words.codec(this.codec.repairNeedsText))
            : repairs.length === 0 ? this.words.codec(this.codec.nothingToRepairText)
            : this.words.repairs(repairs.length);
        this.showRepairs(repairs ?? [], heading);
        this.note('');
        this.show({ verdict: this.words.codec(this.codec.refusalText), after: ` ${heading.replace(/:$/, '.')}`, refused: true });
        this.explained = text;
        this.explain();
    }

    // The Explain section, while it is open: its script, its stylesheet and its module are
    // fetched when it is first opened, so that the first view does without them.
    async explain() {
        const section = element('grpExplain');
        if (!section.open)
            return;
        const address = name => new URL(section.dataset[name], document.baseURI).href;
        if (!this.explainer) {
            this.explainer = import(address('script')).then(async script => ({
                script,
                explainer: await script.explainerClass(Module).load(fetch(address('module'))),
            }));
            // The worker keeps the section's files once it has been opened, for use offline.
            if ('serviceWorker' in navigator) {
                navigator.serviceWorker.ready.then(registration => {
                    for (const name of ['script', 'style', 'module'])
                        registration.active?.postMessage({ keep: section.dataset[name] });
                });
            }
        }
        let loaded;
        try {
            loaded = await this.explainer;
        } catch {
            // Offline before the worker kept them: tried again when the section next changes.
            this.explainer = null;
            return;
        }
        if (!section.open)
            return;
        const { script, explainer } = loaded;
        const explanation = this.explained === null ? explainer.explainRecord(this.record) : explainer.explain(this.explained);
        await script.showExplanation(element('lblExplain'), explanation, explainer, this.codec, this.words);
    }

    // The status line shows the verdict, and under it why a record is not workable; a screen
    // reader hears one sentence with what changed
    // before it and what follows after it. The line is one live region whose only spoken part
    // is that sentence, whole in one element: Orca reads the element that changed, so a
    // sentence split across elements would be heard in pieces, or only its changed piece.
    // The sentence is set a moment after the last change (the codec's quietTime), as the
    // window says its results: a burst of changes (an arrow key held on a list) is heard once,
    // as it ends.
    // The same words again (a refusal repeated) are said again: the sentence is emptied at
    // once and filled after the moment.
    show({ before = '', verdict, why = '', after = '', refused = false }) {
        element('lblStatus').classList.toggle('refused', refused);
        element('lblVerdict').textContent = verdict;
        element('lblWhy').textContent = why;
        element('lblWhy').hidden = !why;
        this.say(before + verdict + (why && ` ${why}`) + after);
    }

    say(sentence) {
        clearTimeout(this.showLater);
        const said = element('lblSaid');
        if (said.textContent === sentence)
            said.textContent = '';
        this.showLater = setTimeout(() => { said.textContent = sentence; }, this.codec.quietTime);
    }

    // repairs: null hides the list; otherwise the list shows them under heading.
    showRepairs(repairs, heading = '') {
        const group = element('grpRepair');
        const list = element('lstRepair');
        group.hidden = repairs === null;
        list.replaceChildren();
        element('lblRepair').textContent = heading;
        for (const repair of repairs ?? []) {
            const { password, record, workable } = repair;
            const button = document.createElement('button');
            button.type = 'button';
            const part = (className, textContent) => Object.assign(document.createElement('span'), { className, textContent });
            // The visible text is the button's name; the commas, unseen, make it read as one
            // sentence, where the layout breaks the line before the change.
            button.append(part('password', password), part('unseen', ','), ' ',
                part('record', this.words.record(this.circuitName(record.circuit), record)), part('unseen', ','), ' ',
                part(workable ? 'fit workable' : 'fit unworkable', workable ? this.words.workable : this.words.notWorkable),
                part('unseen', ','), ' ', part('change', this.words.change(repair)));
            // The button goes with the list: the focus moves first to the box that shows the
            // password applied, so that it never falls to the page, from where a screen reader
            // would follow the lists' changing selections instead.
            button.addEventListener('click', () => {
                this.password.focus();
                this.select(record, true);
            });
            const item = document.createElement('li');
            item.append(button);
            list.append(item);
        }
    }

    // Typed characters reach the box only when they are digits, as in the window; editing
    // keys are not filtered, and pasted or dropped text keeps every character but those the
    // box shows as blanks (a tab, a line break), which become the blanks.
    filterTyping() {
        const box = this.password;
        box.addEventListener('beforeinput', event => {
            if (event.inputType !== 'insertText' || event.data === null)
                return;
            const kept = digitsOf(event.data);
            if (kept === event.data)
                return;
            event.preventDefault();
            if (kept)
                box.setRangeText(kept, box.selectionStart, box.selectionEnd, 'end');
        });
        box.addEventListener('input', event => {
            if (!event.inputType.startsWith('insertFrom') && event.inputType !== 'insertReplacementText')
                return;
            const shown = this.codec.asShown(box.value);
            if (shown !== box.value) {
                const { selectionStart, selectionEnd } = box;
                box.value = shown;
                box.setSelectionRange(selectionStart, selectionEnd);
            }
        });
        // An input method's composition cannot be refused while it runs; what it commits is
        // filtered when it ends.
        let before = null;
        box.addEventListener('compositionstart', () => {
            before = { value: box.value, start: box.selectionStart, end: box.selectionEnd };
        });
        box.addEventListener('compositionend', event => {
            if (before === null || digitsOf(event.data ?? '') === (event.data ?? ''))
                return;
            const kept = digitsOf(event.data);
            box.value = before.value.slice(0, before.start) + kept + before.value.slice(before.end);
            box.setSelectionRange(before.start + kept.length, before.start + kept.length);
            before = null;
        });
    }
}

// Without the module the controls would look usable and do nothing: they are turned off, and
// the status line says why.
function cannotStart(message) {
    for (const control of document.querySelectorAll('#frmRecord, #frmDecode, #mnuReset, #cmdShare')) {
        if (control.tagName === 'FORM')
            control.querySelectorAll('input, select, button').forEach(c => { c.disabled = true; });
        else
            control.disabled = true;
    }
    element('lblVerdict').textContent = message;
    element('lblWhy').hidden = true;
    element('lblSaid').textContent = message;
    element('lblStatus').classList.add('refused');
}

// The module, as texts.js started fetching it from the address index.html names with its
// version (language.js).
function moduleResponse() {
    const address = document.documentElement.dataset.module;
    return globalThis.velmarModule ?? fetch(address ? new URL(address, document.baseURI) : new URL('velmar.wasm', import.meta.url));
}

async function startPage() {
    // The texts of the language that texts.js chose, once its file has loaded beside the page.
    await globalThis.velmarPage.ready;
    const words = wordsIn(globalThis.velmarPage.texts);
    if (typeof WebAssembly !== 'object') {
        cannotStart(words.needsWebAssembly);
        return;
    }
    try {
        const codec = await Codec.load(moduleResponse());
        new Page(codec, words);
    } catch (error) {
        cannotStart(words.couldNotStart(error.message));
        return;
    }
    keepForOffline(words);
}

if (typeof document !== 'undefined' && document.getElementById('frmVelmar'))
    startPage();
