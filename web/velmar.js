// SPDX-License-Identifier: MIT
// Velmar's web page: the codec's WebAssembly module behind the page's controls. The page shows
// the password and verdict of the record chosen, decodes a typed password as the window's
// Decode button does, and lists the valid passwords one change away from a refused one.
//
// Codec wraps the module's C interface (codecapi.h) and is all the page knows of the format;
// Node's tests load it the same way.

const noText = 0;

// What the page opens on and Reset goes back to: each list's first entry, as in the window.
export const startingRecord = Object.freeze({ circuit: 0, wins: 0, losses: 0, kos: 0 });

// A module of the page (codecapi.h): its exports, and texts through its buffers. The codec's
// module is Codec; the Explain section's (explain.js) is built on this too.
export class Module {
    #exports;
    #utf8 = new TextDecoder();
    #bytes = new TextEncoder();

    // source: the module's bytes, or a response (or its promise) from fetching it.
    static async load(source) {
        let instantiated;
        if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) {
            instantiated = await WebAssembly.instantiate(source, {});
        } else {
            const response = await source;
            if (!response.ok)
                throw new Error(`${response.url}: ${response.status} ${response.statusText}`);
            // Compiling while the module downloads needs the server to say application/wasm,
            // which some static hosts do not.
            instantiated = response.headers.get('Content-Type')?.startsWith('application/wasm')
                ? await WebAssembly.instantiateStreaming(response, {})
                : await WebAssembly.instantiate(await response.arrayBuffer(), {});
        }
        instantiated.instance.exports._initialize();
        return new this(instantiated.instance.exports);
    }

    constructor(exports) {
        this.#exports = exports;
    }

    get exports() {
        return this.#exports;
    }

    // Views of the module's input and output buffers, made anew when its memory has grown,
    // which replaces the memory's buffer.
    #memory = null;
    #inputView;
    #outputView;

    #views() {
        const e = this.#exports;
        if (this.#memory !== e.memory.buffer) {
            this.#memory = e.memory.buffer;
            this.#inputView = new Uint8Array(this.#memory, e.velmar_input(), e.velmar_input_capacity());
            this.#outputView = new Uint8Array(this.#memory, e.velmar_output());
        }
    }

    // The answer the module left in its output buffer.
    text(length) {
        if (length === noText)
            return '';
        this.#views();
        return this.#utf8.decode(this.#outputView.subarray(0, length));
    }

    // Writes text into the module's input buffer; returns its length in bytes there.
    input(text) {
        this.#views();
        return this.#bytes.encodeInto(text, this.#inputView).written;
    }

    // A record as a module packs it, or null for -1.
    static record(packed) {
        if (packed < 0)
            return null;
        return { circuit: packed & 0xff, wins: (packed >> 8) & 0xff, losses: (packed >> 16) & 0xff, kos: packed >>> 24 };
    }

    // Texts a module gives by number from 0, until it gives none.
    texts(call) {
        const all = [];
        for (let length; (length = call(all.length)) !== noText;)
            all.push(this.text(length));
        return all;
    }
}

export class Codec extends Module {
    constructor(exports) {
        super(exports);
        this.title = this.text(exports.velmar_title());
        this.version = this.text(exports.velmar_version());
        this.titleWithVersion = this.text(exports.velmar_title_with_version());
        this.refusalText = this.text(exports.velmar_refusal_text());
        this.nothingToRepairText = this.text(exports.velmar_nothing_to_repair_text());
        this.repairNeedsText = this.text(exports.velmar_repair_needs_text());
        this.circuitNames = Array.from({ length: exports.velmar_circuit_count() },
            (_, circuit) => this.text(exports.velmar_circuit_name(circuit)));
        this.maxWins = exports.velmar_max_wins();
        this.maxLosses = exports.velmar_max_losses();
        this.maxKos = exports.velmar_max_kos();
        this.passwordBoxLimit = exports.velmar_password_box_limit();
        // Every wording a repair's change can have, for the page's translations.
        this.changeWordings = this.texts(number => exports.velmar_change_wording(number));
        this.minWorkableWins = exports.velmar_min_workable_wins();
        // The numbers that name the decoders: the Decode button's reading, and File > Decode's.
        this.decoders = Object.freeze({
            password: exports.velmar_decoder_password(),
            passwordBits: exports.velmar_decoder_password_bits(),
        });
    }

    // "000 000 0000"; '' for a record outside the ranges.
    encode(circuit, wins, losses, kos) {
        return this.text(this.exports.velmar_encode(circuit, wins, losses, kos));
    }

    status(wins, kos) {
        return this.text(this.exports.velmar_status(wins, kos));
    }

    // Whether the game lets a fighter play on with a record.
    workable(wins, kos) {
        return this.exports.velmar_workable(wins, kos) !== 0;
    }

    // Which of the game's conditions a record fails (none, for a workable one).
    unworkable(wins, kos) {
        return {
            tooFewWins: this.exports.velmar_too_few_wins(wins, kos) !== 0,
            moreKosThanWins: this.exports.velmar_more_kos_than_wins(wins, kos) !== 0,
        };
    }

    // A password as a screen reader is handed it, "1 3 4, 5 1 8, 4 3 8 0": read as "134 518
    // 4380", a voice says large numbers.
    spoken(password) {
        return this.text(this.exports.velmar_spoken_password(this.input(password)));
    }

    // text with every character that the password box shows as a blank (a tab, a line break)
    // made that blank.
    asShown(text) {
        let shown = '';
        for (const c of text)
            shown += this.exports.velmar_shown_as_blank(c.codePointAt(0)) ? ' ' : c;
        return shown;
    }

    // The record the password box's text stands for, or null when the decoder refuses it.
    decode(text, decoder = this.decoders.password) {
        return Module.record(this.exports.velmar_decode(decoder, this.input(text)));
    }

    // The valid passwords one change away, each { password, record, change, wording, values }:
    // those of the text's digits alone first when they are valid, the rest in ascending order;
    // null when the text holds fewer than 9 or more than 11 digits. The change is velmar-cli's
    // English ("digit 10: 1 -> 0"); wording and values are its parts ("digit %1: %2 -> %3",
    // [10, 1, 0]), which the page says in its reader's language.
    repair(text, decoder = this.decoders.password) {
        const e = this.exports;
        const count = e.velmar_repair(decoder, this.input(text));
        if (count < 0)
            return null;
        return Array.from({ length: count }, (_, i) => ({
            password: this.text(e.velmar_repair_password(i)),
            record: Module.record(e.velmar_repair_record(i)),
            change: this.text(e.velmar_repair_change(i)),
            wording: this.text(e.velmar_repair_change_wording(i)),
            values: [0, 1, 2].map(value => e.velmar_repair_change_value(i, value)),
        }));
    }
}

// The page ------------------------------------------------------------------------------------
// The build wrote the controls and the starting record's password into index.html (site.mjs);
// the page takes them over as they stand.

const element = id => document.getElementById(id);
const isDigit = c => c >= '0' && c <= '9';
const digitsOf = text => Array.from(text).filter(isDigit).join('');

// How long after the last change a screen reader is told its result, in milliseconds: as long
// as the window waits, longer than the gaps in typing or a key's repeat.
export const quietTime = 200;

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

// The address names the record shown in its fragment, "#Major-4-1-0": the circuit as the
// codec names it, then wins, losses and KOs. A fragment never reaches the server, so a link
// opens offline as well, and any static host serves it.
export function recordFragment(codec, { circuit, wins, losses, kos }) {
    return `#${codec.circuitNames[circuit]}-${wins}-${losses}-${kos}`;
}

// The longest fragment read: anything longer names no record, and is not looked into.
const longestFragment = 64;

// The record a fragment names, or null when it names none: a circuit the codec does not have,
// a number outside its list, anything else. An empty fragment is undefined: no record asked.
export function recordOfFragment(codec, fragment) {
    let text = fragment.startsWith('#') ? fragment.slice(1) : fragment;
    if (text === '')
        return undefined;
    if (text.length > longestFragment)
        return null;
    try {
        text = decodeURIComponent(text);
    } catch {
        return null;
    }
    const parts = /^([^-]+)-(\d{1,2})-(\d{1,2})-(\d{1,2})$/.exec(text);
    if (!parts)
        return null;
    const circuit = codec.circuitNames.findIndex(name => name.toLowerCase() === parts[1].toLowerCase());
    const [wins, losses, kos] = parts.slice(2).map(Number);
    if (circuit < 0 || wins > codec.maxWins || losses > codec.maxLosses || kos > codec.maxKos)
        return null;
    return { circuit, wins, losses, kos };
}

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

// A text of the codec's as a sentence of the page's: "repair needs 9, 10 or 11 digits" ends
// up as "Repair needs 9, 10 or 11 digits."
const sentence = text => text.charAt(0).toUpperCase() + text.slice(1) + (/[.!?:\u3002\uff01\uff1f]$/.test(text) ? '' : '.');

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
    // The sentence is set a moment after the last change (quietTime), as the window says its
    // results: a burst of changes (an arrow key held on a list) is heard once, as it ends.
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
        this.showLater = setTimeout(() => { said.textContent = sentence; }, quietTime);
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

// A release that the service worker brings while an older page is open is offered as a line
// with a reload button, once. A newer release is one whose worker takes the page over after it
// has loaded: the worker that controls the page as it loads may be an older release's (a
// returning visitor's page comes from the server first, while the worker that served the last
// visit still answers), so its word is not asked; the new release's worker, once installed,
// takes the page over and answers with the page's own release, and nothing is offered. An
// answer heard before a takeover is the older worker's (to a question asked by another part
// of the page or by a tool), and is not taken for a new release either.
function offerUpdates(registration, words) {
    const release = document.documentElement.dataset.release;
    const line = element('lblUpdate');
    let takenOver = false;
    navigator.serviceWorker.addEventListener('message', event => {
        if (!takenOver || event.data?.release === undefined || event.data.release === release || !line.hidden)
            return;
        const reload = Object.assign(document.createElement('button'), { type: 'button', textContent: words.reload });
        reload.addEventListener('click', () => location.reload());
        line.replaceChildren(`${words.updateReady} `, reload);
        line.hidden = false;
    });
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        takenOver = true;
        navigator.serviceWorker.controller?.postMessage('release');
    });
    // A page left open learns of a release when it is looked at again.
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible')
            registration.update().catch(() => {});
    });
}

// The worker keeps another language's texts once a page in that language asks for them, so
// that the page opens offline in its reader's language; English is in texts.js, which it keeps.
function keepLanguage() {
    const file = globalThis.velmarTextFiles?.[globalThis.velmarPage.language];
    if (file)
        navigator.serviceWorker.ready.then(registration => registration.active?.postMessage({ keep: file }));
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
    // The files are kept for use offline once the page has loaded, so that keeping them does
    // not hold up its first view. The worker's script is always asked of the server, never
    // of the browser's cache, so that a new release is found on the next visit.
    if ('serviceWorker' in navigator) {
        const register = () => navigator.serviceWorker
            .register(new URL('sw.js', document.baseURI), { updateViaCache: 'none' })
            .then(registration => {
                keepLanguage();
                offerUpdates(registration, words);
            }, () => {});
        if (document.readyState === 'complete')
            register();
        else
            addEventListener('load', register, { once: true });
    }
}

if (typeof document !== 'undefined' && document.getElementById('frmVelmar'))
    startPage();
