<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>frmVelmar</name>
    <message>
        <source>Decode</source>
        <extracomment>The button beside the password box: reads the typed password back into its record. It has no access key. The button is narrow; the window grows for a longer word.</extracomment>
        <translation>Décoder</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar. &quot;&amp;&quot; marks the access key (Alt+letter); File and Help need different keys.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>File menu: back to the first record (Minor, 0 wins, 0 losses, 0 KOs). Reset, Decode and Quit need different access keys.</extracomment>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <extracomment>File menu: reads the typed password back into its record, as the game&apos;s own reading does.</extracomment>
        <translation>&amp;Décoder</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar. Its access key must differ from the File menu&apos;s.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the About box. About and Internet need different access keys.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <extracomment>Help menu: the submenu with the e-mail link and the maker&apos;s web site.</extracomment>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <extracomment>Help &gt; Internet: starts a new e-mail to the maker in the user&apos;s mail program. The other item of this submenu is the maker&apos;s web domain, whose access key is its first letter, &quot;a&quot;: choose another letter here.</extracomment>
        <translation>&amp;Contacter l’auteur</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>What a screen reader calls the password box.</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>KOs</source>
        <extracomment>What a screen reader calls the third list: the fights won by knock-out.</extracomment>
        <translation>Victoires par KO</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>What a screen reader calls the second list: the fights lost.</extracomment>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Wins</source>
        <extracomment>What a screen reader calls the first list: the fights won.</extracomment>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name and version, &quot;Velmar V0.5&quot;.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Minor</source>
        <extracomment>A title circuit of the game, on the first of the three option buttons. These are the game&apos;s own words: keep them as the game shows them, unless the players of your language know the circuits by other names. Captions here stay short: the buttons are narrow.</extracomment>
        <translatorcomment>Kept in English: the game reached French players in English, and they know the circuits by these words.</translatorcomment>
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
        <translation>Mot de passe valide.</translation>
    </message>
    <message>
        <source>Password Not Workable.</source>
        <extracomment>The status line under the password: the password is right, but the game will not let the fighter play on with this record (fewer than 3 wins, or more KOs than wins).</extracomment>
        <translation>Mot de passe inutilisable.</translation>
    </message>
    <message>
        <source>Invalid Checksum!</source>
        <extracomment>Message box text when a typed password is refused: its digits do not add up, or it holds no record.</extracomment>
        <translation>Somme de contrôle incorrecte&#xa0;!</translation>
    </message>
    <message>
        <source>Password Error</source>
        <extracomment>Title of the message box that refuses a typed password.</extracomment>
        <translation>Erreur de mot de passe</translation>
    </message>
    <message>
        <source>Password %1. %2</source>
        <comment>screen reader: the password and its verdict</comment>
        <extracomment>Said by the screen reader after each change: %1 is the password, digit by digit in the box&apos;s groups (&quot;1 3 4, 5 5 6, 4 3 8 0&quot;, so that it is read as digits, not as numbers), %2 the status line&apos;s verdict, a sentence of its own.</extracomment>
        <translation>Mot de passe %1. %2</translation>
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
        <translation>%1, victoires %2, défaites %3, victoires par KO %4</translation>
    </message>
    <message>
        <source>Circuit</source>
        <extracomment>What a screen reader calls the three option buttons together (Minor, Major, World): the title circuit the record is for. Nothing shows it.</extracomment>
        <translation>Circuit</translation>
    </message>
</context>
<context>
    <name>modGlobals</name>
    <message>
        <source>Freeware from %1.</source>
        <extracomment>A line of the About box; %1 is the maker&apos;s name, &quot;Ashgrove&quot;.</extracomment>
        <translation>Logiciel gratuit publié par %1.</translation>
    </message>
    <message>
        <source>Written by the %1 team.</source>
        <extracomment>A line of the About box, under &quot;Freeware from %1.&quot;; %1 is the maker&apos;s name, &quot;Ashgrove&quot;.</extracomment>
        <translation>Développé par l’équipe %1.</translation>
    </message>
</context>
</TS>
