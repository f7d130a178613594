// SPDX-License-Identifier: MIT
// Links to a record: the record in the page's address and back.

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
