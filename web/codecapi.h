// SPDX-License-Identifier: MIT
#pragma once
// The codec as the web page calls it: a C interface over a WebAssembly module's memory, and
// the only thing the page calls. Everything the page shows that belongs to the codec (the
// circuit names, the grouped password, the verdicts, the refusal, the repairs and their
// changes, the title and version) comes through here, so the page keeps no copy of it.
//
// Texts cross in two buffers inside the module. The page writes the password box's text, as
// UTF-8, into the input buffer and passes its length in bytes; a function that answers with a
// text writes it, as UTF-8 without a terminator, into the output buffer and returns its
// length in bytes (0 for no text). A record crosses as one number: circuit, wins, losses and
// KOs a byte each, circuit lowest; a refused password as -1.

#include <stdint.h>

#if defined(__wasm__)
#define VELMAR_EXPORT(name) __attribute__((export_name(#name)))
#else
#define VELMAR_EXPORT(name)
#endif

#ifdef __cplusplus
extern "C" {
#endif

VELMAR_EXPORT(velmar_input) uint8_t *velmar_input(void);
// Bytes the input buffer holds: the password box's limit in UTF-16 code units, at the most
// three bytes each in UTF-8.
VELMAR_EXPORT(velmar_input_capacity) uint32_t velmar_input_capacity(void);
VELMAR_EXPORT(velmar_output) const uint8_t *velmar_output(void);

// "Velmar", "0.5" and "Velmar V0.5".
VELMAR_EXPORT(velmar_title) uint32_t velmar_title(void);
VELMAR_EXPORT(velmar_version) uint32_t velmar_version(void);
VELMAR_EXPORT(velmar_title_with_version) uint32_t velmar_title_with_version(void);

// How long the page waits after the last change before a screen reader is told its result,
// in milliseconds, as the window does.
VELMAR_EXPORT(velmar_quiet_time) int32_t velmar_quiet_time(void);

// The two verdicts on a record: "Password Valid." and "Password Not Workable.".
VELMAR_EXPORT(velmar_valid_text) uint32_t velmar_valid_text(void);
VELMAR_EXPORT(velmar_not_workable_text) uint32_t velmar_not_workable_text(void);

// "Invalid Checksum!", what a repair says when it finds nothing, and what it says of a text
// without 9, 10 or 11 digits.
VELMAR_EXPORT(velmar_refusal_text) uint32_t velmar_refusal_text(void);
VELMAR_EXPORT(velmar_nothing_to_repair_text) uint32_t velmar_nothing_to_repair_text(void);
VELMAR_EXPORT(velmar_repair_needs_text) uint32_t velmar_repair_needs_text(void);

// The circuits by number, and the ranges of the record's numbers (each from 0).
VELMAR_EXPORT(velmar_circuit_count) int32_t velmar_circuit_count(void);
VELMAR_EXPORT(velmar_circuit_name) uint32_t velmar_circuit_name(int32_t circuit);
VELMAR_EXPORT(velmar_max_wins) int32_t velmar_max_wins(void);
VELMAR_EXPORT(velmar_max_losses) int32_t velmar_max_losses(void);
VELMAR_EXPORT(velmar_max_kos) int32_t velmar_max_kos(void);

// The most UTF-16 code units the password box holds, and whether it shows a character (a
// Unicode code point) as a blank: 1 for a tab, a line feed and the like, else 0.
VELMAR_EXPORT(velmar_password_box_limit) int32_t velmar_password_box_limit(void);
VELMAR_EXPORT(velmar_shown_as_blank) int32_t velmar_shown_as_blank(uint32_t character);

// The record's password, grouped "000 000 0000"; no text for a record outside the ranges.
VELMAR_EXPORT(velmar_encode) uint32_t velmar_encode(int32_t circuit, int32_t wins, int32_t losses, int32_t kos);
// The password in the input buffer's first length bytes as a screen reader is handed it,
// digit by digit in its groups: "1 3 4, 5 1 8, 4 3 8 0".
VELMAR_EXPORT(velmar_spoken_password) uint32_t velmar_spoken_password(uint32_t length);
// "Password Valid." or "Password Not Workable." for a record with these wins and KOs.
VELMAR_EXPORT(velmar_status) uint32_t velmar_status(int32_t wins, int32_t kos);
// Why the game will not let a fighter play on with a record: the fewest wins it needs, and
// for these wins and KOs whether each of its two conditions fails (1) or holds (0). A record
// is workable exactly when neither fails.
VELMAR_EXPORT(velmar_min_workable_wins) int32_t velmar_min_workable_wins(void);
VELMAR_EXPORT(velmar_too_few_wins) int32_t velmar_too_few_wins(int32_t wins, int32_t kos);
VELMAR_EXPORT(velmar_more_kos_than_wins) int32_t velmar_more_kos_than_wins(int32_t wins, int32_t kos);
// Whether the game lets a fighter play on with these wins and KOs: 1 when it does, else 0.
VELMAR_EXPORT(velmar_workable) int32_t velmar_workable(int32_t wins, int32_t kos);

// The numbers that name the decoders in the calls below: the Decode button's, and
// File > Decode's.
VELMAR_EXPORT(velmar_decoder_password) int32_t velmar_decoder_password(void);
VELMAR_EXPORT(velmar_decoder_password_bits) int32_t velmar_decoder_password_bits(void);

// The record that the decoder reads from the input buffer's first length bytes, or -1.
VELMAR_EXPORT(velmar_decode) int32_t velmar_decode(int32_t decoder, uint32_t length);

// Looks for the valid passwords one change away from the input buffer's first length bytes
// (9 to 11 digits; blanks are dropped, and so are other characters between them, whose
// digits alone, when valid, come first) and returns how many it found, or -1 when the text
// holds fewer than 9 or more than 11 digits. Each is then read by its index: its record, its
// grouped password and its change ("digit 10: 1 -> 0"). An index out of range gives -1 or
// no text.
VELMAR_EXPORT(velmar_repair) int32_t velmar_repair(int32_t decoder, uint32_t length);
VELMAR_EXPORT(velmar_repair_record) int32_t velmar_repair_record(int32_t index);
VELMAR_EXPORT(velmar_repair_password) uint32_t velmar_repair_password(int32_t index);
VELMAR_EXPORT(velmar_repair_change) uint32_t velmar_repair_change(int32_t index);
// The same change in parts, for the page to say in its reader's language: its wording in
// English with %1, %2 and %3 ("digit %1: %2 -> %3"), and the number for each (value 0 to 2),
// -1 for an index or value out of range.
VELMAR_EXPORT(velmar_repair_change_wording) uint32_t velmar_repair_change_wording(int32_t index);
VELMAR_EXPORT(velmar_repair_change_value) int32_t velmar_repair_change_value(int32_t index, int32_t value);
// Every wording a change can have, by number from 0, for the page's translations; no text
// past the last.
VELMAR_EXPORT(velmar_change_wording) uint32_t velmar_change_wording(int32_t number);

// The Explain section's functions, from here to the end, are a module of their own
// (explain.wasm, explainapi.cpp), which the page fetches when a reader first opens the section,
// so that the first view does without them; it has its own input and output buffers, as
// above (velmar_input, velmar_input_capacity, velmar_output).
//
// A password taken apart (codec/explain.h) and kept until the next of these two calls: a
// record's own password, or the input buffer's first length bytes as the Decode button reads
// them. Each returns the check that refuses the password: 0 when every check passes, then in
// the order they are made 1 the tenth digit names no scheme, 2 a raw digit above 7, 3 the
// checksum, 4 a value without an entry; -1 for a record outside the ranges, which keeps nothing.
VELMAR_EXPORT(velmar_explain_record) int32_t velmar_explain_record(int32_t circuit, int32_t wins, int32_t losses, int32_t kos);
VELMAR_EXPORT(velmar_explain_password) int32_t velmar_explain_password(uint32_t length);
// Its ten digits, grouped "000 000 0000".
VELMAR_EXPORT(velmar_explain_grouped) uint32_t velmar_explain_grouped(void);
// Its scheme, -1 when the tenth digit names none (the positions then hold their password
// digits alone), and the scheme the encoder picks for the circuit and losses it carries.
VELMAR_EXPORT(velmar_explain_scheme) int32_t velmar_explain_scheme(void);
VELMAR_EXPORT(velmar_explain_encoder_scheme) int32_t velmar_explain_encoder_scheme(void);
// A position's (0-9) digits: row 0 the password digit, 1 the scheme's key digit, 2 the raw
// digit (-1 or -2 where the Decode button reads one so).
VELMAR_EXPORT(velmar_explain_digit) int32_t velmar_explain_digit(int32_t position, int32_t row);
// A position's raw-digit bit, column 0-2: the field whose bit it carries (by number, as
// velmar_field_name names them; -1 for a bit that is always 0), that bit's label ("C4"; no
// text for one always 0), and whether it is set (1) or not (0).
VELMAR_EXPORT(velmar_explain_bit_field) int32_t velmar_explain_bit_field(int32_t position, int32_t column);
VELMAR_EXPORT(velmar_explain_bit_label) uint32_t velmar_explain_bit_label(int32_t position, int32_t column);
VELMAR_EXPORT(velmar_explain_bit_set) int32_t velmar_explain_bit_set(int32_t position, int32_t column);
// Whether the fields were read (1) or not (0): the Decode button reads them only under a scheme
// and with every raw digit 7 or below. Each field's value, by number; the digit sum of wins, losses and KOs; the checksum read
// and the one that digit sum calls for; and the record read, packed as velmar_decode's, or -1 for a refused password.
VELMAR_EXPORT(velmar_explain_fields_read) int32_t velmar_explain_fields_read(void);
VELMAR_EXPORT(velmar_explain_field) int32_t velmar_explain_field(int32_t field);
VELMAR_EXPORT(velmar_explain_digit_sum) int32_t velmar_explain_digit_sum(void);
VELMAR_EXPORT(velmar_explain_checksum_read) int32_t velmar_explain_checksum_read(void);
VELMAR_EXPORT(velmar_explain_checksum_expected) int32_t velmar_explain_checksum_expected(void);
VELMAR_EXPORT(velmar_explain_result) int32_t velmar_explain_result(void);
// Why the password is refused: the wording in English with %1, %2 and %3 ("checksum read %1,
// expected %2"), and the number for each (value 0 to 2); "every check passes" for none.
VELMAR_EXPORT(velmar_explain_refusal_wording) uint32_t velmar_explain_refusal_wording(void);
VELMAR_EXPORT(velmar_explain_refusal_value) int32_t velmar_explain_refusal_value(int32_t value);
// Every wording a refusal can have, by number from 0, for the page's translations; no text
// past the last.
VELMAR_EXPORT(velmar_refusal_wording) uint32_t velmar_refusal_wording(int32_t number);
// The format's words and numbers that an explanation is read with: the fields by number
// ("wins", "KOs", "checksum", "circuit", "losses"; no text past the last), the digits of a
// password, the value of a raw digit's bit column 0-2, the schemes, and what the checksum
// takes the digit sum from.
VELMAR_EXPORT(velmar_field_name) uint32_t velmar_field_name(int32_t field);
VELMAR_EXPORT(velmar_password_length) int32_t velmar_password_length(void);
VELMAR_EXPORT(velmar_bit_value) int32_t velmar_bit_value(int32_t column);
VELMAR_EXPORT(velmar_scheme_count) int32_t velmar_scheme_count(void);
VELMAR_EXPORT(velmar_checksum_base) int32_t velmar_checksum_base(void);

#ifdef __cplusplus
}
#endif
