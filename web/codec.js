// SPDX-License-Identifier: MIT
// The codec's WebAssembly module as the page and Node's tests see it. Codec wraps the module's C
// interface (codecapi.h) and is all the page knows of the format; the build (site.mjs) and the
// tests load it the same way.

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
        // The two verdicts on a record.
        this.validText = this.text(exports.velmar_valid_text());
        this.notWorkableText = this.text(exports.velmar_not_workable_text());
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
        // How long after the last change a screen reader is told its result, in milliseconds.
        this.quietTime = exports.velmar_quiet_time();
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
