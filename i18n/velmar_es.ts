<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>VelmarWeb</name>
    <message>
        <source>Copy</source>
        <extracomment>Web page: the button beside the password box that copies the password to the clipboard. Short: it shares a line with the password box and the Decode button on a phone.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Web page: said and shown under the status line once the password is on the clipboard.</extracomment>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>This browser did not let the page copy. Select the password and copy it from there.</source>
        <extracomment>Web page: shown when the browser does not let the page use the clipboard.</extracomment>
        <translation>Este navegador no ha permitido copiar a la página. Seleccione la contraseña y cópiela desde ahí.</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Web page: the button that offers a link to the record shown (the phone&apos;s share sheet, or the link copied).</extracomment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <extracomment>Web page: said and shown once the link to the record is on the clipboard.</extracomment>
        <translation>Enlace copiado.</translation>
    </message>
    <message>
        <source>This browser did not let the page copy the link: %1</source>
        <extracomment>Web page: the browser refused the clipboard; %1 is the link, for the reader to copy.</extracomment>
        <translation>Este navegador no ha permitido copiar el enlace a la página: %1</translation>
    </message>
    <message>
        <source>The address names no record this page knows, so it shows the first one.</source>
        <extracomment>Web page: the page was opened at a link whose record it does not understand.</extracomment>
        <translation>La dirección no indica ningún historial que esta página conozca, así que muestra el primero.</translation>
    </message>
    <message>
        <source>Fewer than %1 wins.</source>
        <extracomment>Web page: under &quot;Password Not Workable.&quot;, why: the record has fewer wins than the game needs; %1 is that number (3).</extracomment>
        <translation>Menos de %1 victorias.</translation>
    </message>
    <message>
        <source>More KOs than wins.</source>
        <extracomment>Web page: under &quot;Password Not Workable.&quot;, why: the record has more KOs than wins.</extracomment>
        <translation>Más victorias por KO que victorias.</translation>
    </message>
    <message>
        <source>Fewer than %1 wins, and more KOs than wins.</source>
        <extracomment>Web page: under &quot;Password Not Workable.&quot;, both reasons; %1 is the fewest wins (3).</extracomment>
        <translation>Menos de %1 victorias, y más victorias por KO que victorias.</translation>
    </message>
    <message>
        <source>One valid password is one change away:</source>
        <extracomment>Web page: heading of the list of valid passwords that differ from a refused one by one change, when there is one.</extracomment>
        <translation>Hay una contraseña válida a un cambio de distancia:</translation>
    </message>
    <message>
        <source>%1 valid passwords are one change away:</source>
        <extracomment>Web page: the same heading when there are several; %1 is how many (2 or more).</extracomment>
        <translation>Hay %1 contraseñas válidas a un cambio de distancia:</translation>
    </message>
    <message>
        <source>A new version of this page is ready.</source>
        <extracomment>Web page: shown with a Reload button when a new release of the page has arrived.</extracomment>
        <translation>Hay una nueva versión de esta página lista.</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Web page: the button beside &quot;A new version of this page is ready.&quot;.</extracomment>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>This page needs WebAssembly, which this browser does not offer, so it cannot encode or decode.</source>
        <extracomment>Web page: the status line when the browser has no WebAssembly.</extracomment>
        <translation>Esta página necesita WebAssembly, que este navegador no ofrece, así que no puede codificar ni decodificar.</translation>
    </message>
    <message>
        <source>The page could not start: %1</source>
        <extracomment>Web page: the status line when the page failed to start; %1 is the browser&apos;s reason.</extracomment>
        <translation>La página no ha podido iniciarse: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Web page: the label of the list of languages at the foot of the page.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>From %1:</source>
        <extracomment>Web page, About section: %1 is the maker&apos;s name, followed by its web address and the &quot;Email Author&quot; link.</extracomment>
        <translation>De %1:</translation>
    </message>
    <message>
        <source>Free software under the %1.</source>
        <extracomment>Web page, About section: %1 is the licence&apos;s name (&quot;MIT License&quot;).</extracomment>
        <translation>Software libre bajo la %1.</translation>
    </message>
    <message>
        <source>Once opened, this page works without a network; it keeps nothing about you.</source>
        <extracomment>Web page, About section.</extracomment>
        <translation>Una vez abierta, esta página funciona sin red; no guarda nada sobre usted.</translation>
    </message>
    <message>
        <source>workable</source>
        <extracomment>Web page: the mark on a listed repair whose record the game lets a fighter play on with (the opposite of &quot;not workable&quot;). Short, lower case: it follows the record.</extracomment>
        <translation>utilizable</translation>
    </message>
    <message>
        <source>not workable</source>
        <extracomment>Web page: the mark on a listed repair whose record the game does not let a fighter play on with (&quot;Password Not Workable.&quot;). Short, lower case: it follows the record.</extracomment>
        <translation>no utilizable</translation>
    </message>
    <message>
        <source>Explain</source>
        <extracomment>Web page: the heading of the section, closed at first, that takes the password shown apart: what each of its ten digits carries.</extracomment>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>What each digit of %1 carries</source>
        <extracomment>Web page, Explain section: the table&apos;s caption; %1 is the password (&quot;134 556 4380&quot;).</extracomment>
        <translation>Qué lleva cada dígito de %1</translation>
    </message>
    <message>
        <source>Digit</source>
        <extracomment>Web page, Explain section: heading of the table&apos;s first column, the digit&apos;s place in the password (1 to 10, from the left). The table must fit a phone: short words.</extracomment>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Shown</source>
        <extracomment>Web page, Explain section: column heading, the digit of the password as shown.</extracomment>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Web page, Explain section: column heading, the digit of the scheme&apos;s key added to the raw digit at this place.</extracomment>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Raw</source>
        <extracomment>Web page, Explain section: column heading, the raw digit (0 to 7) before the key is added.</extracomment>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Bits %1</source>
        <extracomment>Web page, Explain section: column heading, the raw digit&apos;s three bits and what each carries (C4=1: the checksum&apos;s bit 4, set); %1 is their values, &quot;4 2 1&quot;.</extracomment>
        <translation>Bits %1</translation>
    </message>
    <message>
        <source>unused bit, %1</source>
        <extracomment>Web page, Explain section: said by a screen reader for a bit that carries nothing and is always 0 (shown as a dash); %1 is its value as typed (0, or 1 in a typed password).</extracomment>
        <translation>bit sin uso, %1</translation>
    </message>
    <message>
        <source>Scheme %1 = (circuit %2 + losses %3) modulo %4.</source>
        <extracomment>Web page, Explain section: why a record&apos;s password has its scheme; %1 the scheme, %2 the circuit&apos;s number, %3 the losses, %4 the number of schemes (3).</extracomment>
        <translation>Esquema %1 = (circuito %2 + derrotas %3) módulo %4.</translation>
    </message>
    <message>
        <source>Scheme %1, named by digit %2: %3 = key %4 + raw %5.</source>
        <extracomment>Web page, Explain section: how a typed password names its scheme; %1 the scheme, %2 the last digit&apos;s place (10), %3 that digit, %4 the key&apos;s digit there, %5 the raw digit.</extracomment>
        <translation>Esquema %1, indicado por el dígito %2: %3 = clave %4 + bruto %5.</translation>
    </message>
    <message>
        <source>For this record the encoder picks scheme %1.</source>
        <extracomment>Web page, Explain section: a typed password built under another scheme than the one the encoder picks for its record (it is read all the same); %1 is the encoder&apos;s scheme.</extracomment>
        <translation>Para este historial el codificador elige el esquema %1.</translation>
    </message>
    <message>
        <source>Shown = raw + key, modulo 10.</source>
        <extracomment>Web page, Explain section: how the table&apos;s columns add up.</extracomment>
        <translation>Visible = bruto + clave, módulo 10.</translation>
    </message>
    <message>
        <source>Checksum: %1 - digit sum %2 of wins, losses and KOs = %3.</source>
        <extracomment>Web page, Explain section: the checksum a record calls for; %1 is 63, %2 the sum of the digits of wins, losses and KOs, %3 the checksum.</extracomment>
        <translation>Suma de verificación: %1 - suma de dígitos %2 de victorias, derrotas y KO = %3.</translation>
    </message>
    <message>
        <source>Checksum read: %1.</source>
        <extracomment>Web page, Explain section: the checksum a typed password carries; %1 is its value.</extracomment>
        <translation>Suma de verificación leída: %1.</translation>
    </message>
</context>
<context>
    <name>frmVelmar</name>
    <message>
        <source>Decode</source>
        <extracomment>The button beside the password box: reads the typed password back into its record. It has no access key. The button is narrow; the window grows for a longer word.</extracomment>
        <translation>Decodificar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar. &quot;&amp;&quot; marks the access key (Alt+letter); File and Help need different keys.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>File menu: back to the first record (Minor, 0 wins, 0 losses, 0 KOs). Reset, Decode and Quit need different access keys.</extracomment>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <extracomment>File menu: reads the typed password back into its record, as the game&apos;s own reading does.</extracomment>
        <translation>&amp;Decodificar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar. Its access key must differ from the File menu&apos;s.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the About box. About and Internet need different access keys.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <extracomment>Help menu: the submenu with the e-mail link and the maker&apos;s web site.</extracomment>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <extracomment>Help &gt; Internet: starts a new e-mail to the maker in the user&apos;s mail program. The other item of this submenu is the maker&apos;s web domain, whose access key is its first letter, &quot;a&quot;: choose another letter here.</extracomment>
        <translation>&amp;Escribir al autor</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>What a screen reader calls the password box.</extracomment>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>KOs</source>
        <extracomment>What a screen reader calls the third list: the fights won by knock-out.
----------
Web page, Explain section: a field (see &quot;wins&quot;), the knock-out wins.</extracomment>
        <translation>Victorias por KO</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>What a screen reader calls the second list: the fights lost.</extracomment>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Wins</source>
        <extracomment>What a screen reader calls the first list: the fights won.</extracomment>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name and version, &quot;Velmar V0.5&quot;.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Minor</source>
        <extracomment>A title circuit of the game, on the first of the three option buttons. These are the game&apos;s own words: keep them as the game shows them, unless the players of your language know the circuits by other names. Captions here stay short: the buttons are narrow.</extracomment>
        <translatorcomment>Kept in English: the game reached Spanish-speaking players in English, and they know the circuits by these words.</translatorcomment>
        <translation>Minor</translation>
    </message>
    <message>
        <source>Major</source>
        <extracomment>A title circuit of the game, on the second option button (see &quot;Minor&quot;).</extracomment>
        <translation>Major</translation>
    </message>
    <message>
        <source>World</source>
        <extracomment>The last title circuit of the game, for the world title, on the third option button (see &quot;Minor&quot;).</extracomment>
        <translation>World</translation>
    </message>
    <message>
        <source>Password Valid.</source>
        <extracomment>The status line under the password: the game takes this password and the record it holds (at least 3 wins, and no more KOs than wins).</extracomment>
        <translation>Contraseña válida.</translation>
    </message>
    <message>
        <source>Password Not Workable.</source>
        <extracomment>The status line under the password: the password is right, but the game will not let the fighter play on with this record (fewer than 3 wins, or more KOs than wins).</extracomment>
        <translation>Contraseña no utilizable.</translation>
    </message>
    <message>
        <source>Invalid Checksum!</source>
        <extracomment>Message box text when a typed password is refused: its digits do not add up, or it holds no record.</extracomment>
        <translation>¡Suma de verificación incorrecta!</translation>
    </message>
    <message>
        <source>Password Error</source>
        <extracomment>Title of the message box that refuses a typed password.</extracomment>
        <translation>Error de contraseña</translation>
    </message>
    <message>
        <source>Password %1. %2</source>
        <comment>screen reader: the password and its verdict</comment>
        <extracomment>Said by the screen reader after each change: %1 is the password, digit by digit in the box&apos;s groups (&quot;1 3 4, 5 5 6, 4 3 8 0&quot;, so that it is read as digits, not as numbers), %2 the status line&apos;s verdict, a sentence of its own.</extracomment>
        <translation>Contraseña %1. %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>screen reader: what changed, then the result</comment>
        <extracomment>Said by the screen reader: %1 is what changed (a list&apos;s new number, or a decoded record), %2 the password and the verdict.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, wins %2, losses %3, KOs %4</source>
        <comment>screen reader: a decoded record</comment>
        <extracomment>Said by the screen reader after a decode: %1 is the circuit as its option button shows it, %2 to %4 the numbers of wins, losses and KOs.</extracomment>
        <translation>%1, victorias %2, derrotas %3, victorias por KO %4</translation>
    </message>
    <message>
        <source>Circuit</source>
        <extracomment>What a screen reader calls the three option buttons together (Minor, Major, World): the title circuit the record is for. Nothing shows it.</extracomment>
        <translation>Circuito</translation>
    </message>
    <message>
        <source>No valid password is one change away.</source>
        <extracomment>Web page: under &quot;Invalid Checksum!&quot;, when no valid password differs from the refused one by a single change (a digit changed, added, dropped, or two neighbours swapped).</extracomment>
        <translation>No hay ninguna contraseña válida a un solo cambio de distancia.</translation>
    </message>
    <message>
        <source>repair needs 9, 10 or 11 digits</source>
        <extracomment>Web page: under &quot;Invalid Checksum!&quot;, when the typed text has too few or too many digits to look for a valid password near it. The page starts it with a capital letter and ends it with a full stop where it has none.</extracomment>
        <translation>la reparación necesita 9, 10 u 11 dígitos</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Web page: after a valid password in the list of repairs of a refused one, how the typed digits become it. Here: no change, the digits as typed.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>digit %1: %2 -&gt; %3</source>
        <extracomment>Web page, a repair&apos;s change (see &quot;none&quot;): the digit at place %1 (counted from 1, from the left) was %2 and becomes %3.</extracomment>
        <translation>dígito %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>digits %1 and %2 swapped</source>
        <extracomment>Web page, a repair&apos;s change (see &quot;none&quot;): the neighbouring digits at places %1 and %2 trade places.</extracomment>
        <translation>dígitos %1 y %2 intercambiados</translation>
    </message>
    <message>
        <source>digit %1 inserted: %2</source>
        <extracomment>Web page, a repair&apos;s change (see &quot;none&quot;): the digit %2 is added, to stand at place %1.</extracomment>
        <translation>dígito %1 insertado: %2</translation>
    </message>
    <message>
        <source>digit %1 removed: %2</source>
        <extracomment>Web page, a repair&apos;s change (see &quot;none&quot;): the typed digit at place %1, a %2, is dropped.</extracomment>
        <translation>dígito %1 eliminado: %2</translation>
    </message>
    <message>
        <source>digits alone</source>
        <extracomment>Web page, a repair&apos;s change (see &quot;none&quot;): the typed text&apos;s digits alone, without the dashes, dots or other characters between them, are the password.</extracomment>
        <translation>solo los dígitos</translation>
    </message>
    <message>
        <source>wins</source>
        <extracomment>Web page, Explain section: the password&apos;s fields, each followed by its value. Lower case, short.</extracomment>
        <translation>victorias</translation>
    </message>
    <message>
        <source>checksum</source>
        <extracomment>Web page, Explain section: a field (see &quot;wins&quot;), the six-bit check of the other fields.</extracomment>
        <translation>suma de verificación</translation>
    </message>
    <message>
        <source>circuit</source>
        <extracomment>Web page, Explain section: a field (see &quot;wins&quot;), the title circuit&apos;s number.</extracomment>
        <translation>circuito</translation>
    </message>
    <message>
        <source>losses</source>
        <extracomment>Web page, Explain section: a field (see &quot;wins&quot;), the fights lost.</extracomment>
        <translation>derrotas</translation>
    </message>
    <message>
        <source>every check passes</source>
        <extracomment>Web page, Explain section, under a password taken apart: the Decode button accepts it.</extracomment>
        <translation>supera todas las comprobaciones</translation>
    </message>
    <message>
        <source>digit %1 is %2, which names no scheme</source>
        <extracomment>Web page, Explain section: why a password is refused. The last digit, at place %1 (10), is %2, which no scheme&apos;s key gives there.</extracomment>
        <translation>el dígito %1 es %2, que no indica ningún esquema</translation>
    </message>
    <message>
        <source>digit %1: raw digit %2 is above %3</source>
        <extracomment>Web page, Explain section: why a password is refused. The digit at place %1 less the key&apos;s digit gives the raw digit %2, more than three bits hold (more than %3, 7).</extracomment>
        <translation>dígito %1: el dígito bruto %2 supera %3</translation>
    </message>
    <message>
        <source>checksum read %1, expected %2</source>
        <extracomment>Web page, Explain section: why a password is refused. It carries the checksum %1; its wins, losses and KOs call for %2.</extracomment>
        <translation>suma de verificación leída %1, esperada %2</translation>
    </message>
    <message>
        <source>wins %1 is above %2</source>
        <extracomment>Web page, Explain section: why a password is refused. It holds %1 wins, and the window has no more than %2.</extracomment>
        <translation>victorias %1 supera %2</translation>
    </message>
    <message>
        <source>KOs %1 is above %2</source>
        <extracomment>Web page, Explain section: as &quot;wins %1 is above %2&quot;, for the KOs.</extracomment>
        <translation>KO %1 supera %2</translation>
    </message>
    <message>
        <source>circuit %1 is above %2</source>
        <extracomment>Web page, Explain section: as &quot;wins %1 is above %2&quot;, for the circuit&apos;s number.</extracomment>
        <translation>circuito %1 supera %2</translation>
    </message>
    <message>
        <source>losses %1 is above %2</source>
        <extracomment>Web page, Explain section: as &quot;wins %1 is above %2&quot;, for the losses.</extracomment>
        <translation>derrotas %1 supera %2</translation>
    </message>
</context>
<context>
    <name>modGlobals</name>
    <message>
        <source>Freeware from %1.</source>
        <extracomment>A line of the About box; %1 is the maker&apos;s name, &quot;Ashgrove&quot;.</extracomment>
        <translation>Programa gratuito de %1.</translation>
    </message>
    <message>
        <source>Written by the %1 team.</source>
        <extracomment>A line of the About box, under &quot;Freeware from %1.&quot;; %1 is the maker&apos;s name, &quot;Ashgrove&quot;.</extracomment>
        <translation>Desarrollado por el equipo de %1.</translation>
    </message>
</context>
</TS>
