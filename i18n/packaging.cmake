# SPDX-License-Identifier: MIT
# What the desktop, the software centres and the Windows installer say about Velmar, in English
# and in each language of VELMAR_LANGUAGES (the window's own texts are in velmar_LANG.ts). The
# desktop entry, the AppStream metainfo and the installer are made from these; a language
# without all of them stops the configuration. No text may hold < > & " $ \ or a line break.
# velmar-cli and the manual pages stay English.
#
# The circuit names are the game's, as the window shows them: English everywhere but in
# Japanese, where they are the katakana of the window.

set(T ${VELMAR_TITLE})
set(V ${PROJECT_VERSION})
set(P ${VELMAR_NAME}.exe)

# -- Desktop entry and AppStream ---------------------------------------------------------------
velmar_text(GENERIC_NAME
    en "Game Password Tool"
    de "Passwortwerkzeug für Spiele"
    es "Herramienta de contraseñas de juegos"
    fr "Outil de mots de passe de jeu"
    it "Strumento per password di gioco"
    ja "ゲームパスワードツール"
    pt_BR "Ferramenta de senhas de jogos")

# The desktop entry's comment, the AppStream summary and the Start-menu shortcut's description.
velmar_text(SUMMARY
    en "${VELMAR_SUMMARY}"
    de "Die Speicherpasswörter eines Boxspiels kodieren und dekodieren"
    es "Codificar y decodificar las contraseñas de guardado de un juego de boxeo"
    fr "Encoder et décoder les mots de passe de sauvegarde d’un jeu de boxe"
    it "Codifica e decodifica le password di salvataggio di un gioco di boxe"
    ja "ボクシングゲームのセーブ用パスワードをエンコード・デコード"
    pt_BR "Codifique e decodifique as senhas de salvamento de um jogo de boxe")

# Words that find the program in a desktop's search, each followed by a semicolon.
velmar_text(KEYWORDS
    en "password;boxing;record;save;decoder;encoder;"
    de "Passwort;Boxen;Bilanz;Spielstand;Dekodieren;Kodieren;"
    es "contraseña;boxeo;récord;partida guardada;decodificar;codificar;"
    fr "mot de passe;boxe;palmarès;sauvegarde;décoder;encoder;"
    it "password;boxe;record;salvataggio;decodifica;codifica;"
    ja "パスワード;ボクシング;戦績;セーブ;デコード;エンコード;"
    pt_BR "senha;boxe;cartel;jogo salvo;decodificar;codificar;")

velmar_text(ABOUT
    en "${T} works with the ten-digit save passwords of a boxing video game. A password carries a fighter's record: wins (0 to 99), losses (0 to 2), knock-outs (0 to 99) and the title circuit (Minor, Major or World)."
    de "${T} arbeitet mit den zehnstelligen Speicherpasswörtern eines Box-Videospiels. Ein Passwort enthält die Bilanz eines Boxers: Siege (0 bis 99), Niederlagen (0 bis 2), K.-o.-Siege (0 bis 99) und den erreichten Titel-Circuit (Minor, Major oder World)."
    es "${T} trabaja con las contraseñas de guardado de diez dígitos de un videojuego de boxeo. Una contraseña guarda el récord de un boxeador: victorias (0 a 99), derrotas (0 a 2), victorias por KO (0 a 99) y el circuito alcanzado (Minor, Major o World)."
    fr "${T} travaille avec les mots de passe de sauvegarde à dix chiffres d’un jeu vidéo de boxe. Un mot de passe contient le palmarès d’un boxeur : victoires (0 à 99), défaites (0 à 2), victoires par KO (0 à 99) et le circuit atteint (Minor, Major ou World)."
    it "${T} lavora con le password di salvataggio a dieci cifre di un videogioco di boxe. Una password contiene il record di un pugile: vittorie (da 0 a 99), sconfitte (da 0 a 2), vittorie per KO (da 0 a 99) e il circuito raggiunto (Minor, Major o World)."
    ja "${T} は、ボクシングのテレビゲームの10桁のセーブ用パスワードを扱います。パスワードにはボクサーの戦績が入っています。勝ち数（0〜99）、負け数（0〜2）、KO勝ち数（0〜99）と、到達したサーキット（マイナー、メジャー、ワールド）です。"
    pt_BR "O ${T} trabalha com as senhas de salvamento de dez dígitos de um videogame de boxe. Uma senha guarda o cartel de um lutador: vitórias (0 a 99), derrotas (0 a 2), vitórias por nocaute (0 a 99) e o circuito alcançado (Minor, Major ou World).")

velmar_text(ENCODE
    en "Choose a record from three lists and three option buttons and ${T} shows its password, grouped as 000 000 0000, and whether the record is workable in the game."
    de "Wählen Sie eine Bilanz in drei Listen und mit drei Optionsfeldern, und ${T} zeigt ihr Passwort, gruppiert als 000 000 0000, und ob das Spiel diese Bilanz annimmt."
    es "Elija un récord en tres listas y tres botones de opción, y ${T} muestra su contraseña, agrupada como 000 000 0000, e indica si el juego acepta ese récord."
    fr "Choisissez un palmarès dans trois listes et avec trois boutons radio : ${T} affiche son mot de passe, groupé en 000 000 0000, et indique si le jeu accepte ce palmarès."
    it "Scegli un record da tre elenchi e tre pulsanti di opzione e ${T} mostra la sua password, raggruppata come 000 000 0000, e se il gioco accetta quel record."
    ja "3つのリストと3つのオプションボタンで戦績を選ぶと、${T} がそのパスワードを 000 000 0000 の形で表示し、ゲームで使える戦績かどうかを示します。"
    pt_BR "Escolha um cartel em três listas e três botões de opção, e o ${T} mostra a senha dele, agrupada como 000 000 0000, e se o jogo aceita esse cartel.")

velmar_text(DECODE
    en "Type a password and ${T} selects the record it carries, or tells you that the password is not valid."
    de "Geben Sie ein Passwort ein, und ${T} wählt die Bilanz aus, die es enthält, oder meldet, dass das Passwort ungültig ist."
    es "Escriba una contraseña y ${T} selecciona el récord que guarda, o le avisa de que la contraseña no es válida."
    fr "Saisissez un mot de passe : ${T} sélectionne le palmarès qu’il contient, ou vous signale qu’il n’est pas valide."
    it "Digita una password e ${T} seleziona il record che contiene, oppure ti avvisa che la password non è valida."
    ja "パスワードを入力すると、${T} がそこに入っている戦績を選びます。無効なパスワードなら、そう知らせます。"
    pt_BR "Digite uma senha e o ${T} seleciona o cartel que ela guarda, ou avisa que a senha não é válida.")

velmar_text(CLI
    en "The command-line companion velmar-cli encodes and decodes passwords for scripts and whole files at a time."
    de "Das Befehlszeilenprogramm velmar-cli kodiert und dekodiert Passwörter für Skripte und ganze Dateien auf einmal; es spricht Englisch."
    es "Su complemento de línea de órdenes, velmar-cli, codifica y decodifica contraseñas para scripts y archivos enteros de una vez; habla en inglés."
    fr "Son compagnon en ligne de commande, velmar-cli, encode et décode les mots de passe pour des scripts et des fichiers entiers d’un coup ; il s’exprime en anglais."
    it "Il programma a riga di comando velmar-cli codifica e decodifica le password per gli script e per interi file in una volta; parla inglese."
    ja "コマンドライン版の velmar-cli は、スクリプトやファイル全体のパスワードをまとめてエンコード・デコードします（英語のみ）。"
    pt_BR "O programa de linha de comando velmar-cli codifica e decodifica senhas para scripts e arquivos inteiros de uma vez; ele fala inglês.")

velmar_text(OFFLINE
    en "${T} reads and writes no files and does not use the network."
    de "${T} liest und schreibt keine Dateien und nutzt kein Netzwerk."
    es "${T} no lee ni escribe archivos y no usa la red."
    fr "${T} ne lit ni n’écrit aucun fichier et n’utilise pas le réseau."
    it "${T} non legge né scrive file e non usa la rete."
    ja "${T} はファイルの読み書きをせず、ネットワークも使いません。"
    pt_BR "O ${T} não lê nem grava arquivos e não usa a rede.")

velmar_text(SCREENSHOT
    en "The ${T} window showing a record and its password"
    de "Das Fenster von ${T} mit einer Bilanz und ihrem Passwort"
    es "La ventana de ${T} con un récord y su contraseña"
    fr "La fenêtre de ${T} avec un palmarès et son mot de passe"
    it "La finestra di ${T} con un record e la sua password"
    ja "戦績とそのパスワードを表示した ${T} のウィンドウ"
    pt_BR "A janela do ${T} com um cartel e sua senha")

# -- Windows installer ---------------------------------------------------------------------------
# Its own pages' texts; NSIS has the rest, and the button names, in each language.
velmar_text(WELCOME
    en "Setup will install ${T} ${V} for you alone, in a folder of your own: it needs no administrator rights."
    de "Das Setup installiert ${T} ${V} nur für Sie, in einem eigenen Ordner: Es braucht keine Administratorrechte."
    es "El instalador instalará ${T} ${V} solo para usted, en una carpeta propia: no necesita derechos de administrador."
    fr "Le programme d’installation va installer ${T} ${V} pour vous seul, dans un dossier à vous : il n’a pas besoin des droits d’administrateur."
    it "Il programma di installazione installerà ${T} ${V} solo per te, in una cartella tua: non servono diritti di amministratore."
    ja "${T} ${V} を、あなた専用のフォルダーにあなただけのためにインストールします。管理者権限は必要ありません。"
    pt_BR "O instalador vai instalar o ${T} ${V} só para você, em uma pasta sua: não precisa de direitos de administrador.")

velmar_text(LICENSE_NOTE
    en "${T} is free software under this licence. The licences of Qt, which ${P} has built in, are in the licenses folder."
    de "${T} ist freie Software unter dieser Lizenz. Die Lizenzen von Qt, das in ${P} eingebaut ist, liegen im Ordner licenses."
    es "${T} es software libre bajo esta licencia. Las licencias de Qt, que ${P} lleva incorporado, están en la carpeta licenses."
    fr "${T} est un logiciel libre sous cette licence. Les licences de Qt, intégré à ${P}, se trouvent dans le dossier licenses."
    it "${T} è software libero con questa licenza. Le licenze di Qt, incorporato in ${P}, sono nella cartella licenses."
    ja "${T} は、このライセンスのもとで提供されるフリーソフトウェアです。${P} に組み込まれている Qt のライセンスは licenses フォルダーにあります。"
    pt_BR "O ${T} é software livre sob esta licença. As licenças do Qt, embutido no ${P}, estão na pasta licenses.")

velmar_text(RUN
    en "Start ${T}"
    de "${T} starten"
    es "Iniciar ${T}"
    fr "Lancer ${T}"
    it "Avvia ${T}"
    ja "${T} を起動する"
    pt_BR "Iniciar o ${T}")

unset(T)
unset(V)
unset(P)
