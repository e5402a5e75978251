<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vexlo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; the options are %2</source>
        <translation>unbekannte Option &apos;%1&apos;; gültige Optionen: %2</translation>
    </message>
    <message>
        <source>--level needs a level, one of %1</source>
        <translation>--level braucht eine Stufe, eine von %1</translation>
    </message>
    <message>
        <source>The options are %1</source>
        <translation>Gültige Optionen: %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; the options are %2</source>
        <translation>unerwartetes Argument &apos;%1&apos;; gültige Optionen: %2</translation>
    </message>
    <message>
        <source>--level is given more than once</source>
        <translation>--level ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos;; the levels are %2</source>
        <translation>unbekannte Stufe &apos;%1&apos;; gültige Stufen: %2</translation>
    </message>
    <message>
        <source>The help file could not be found.
Looked for:
</source>
        <translation>Die Hilfedatei wurde nicht gefunden.
Gesucht wurde:
</translation>
    </message>
    <message>
        <source>The help file could not be opened:
%1
No program to show web pages was found.</source>
        <translation>Die Hilfedatei konnte nicht geöffnet werden:
%1
Es wurde kein Programm zum Anzeigen von Webseiten gefunden.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>S&amp;tufe</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Mittelstufe</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Fortgeschritten</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Vexlo...</source>
        <translation>&amp;Über Vexlo...</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <translation>Dieses Spiel beenden?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>You win the opening roll.
         Your move!</source>
        <translation>Sie gewinnen den Eröffnungswurf.
         Sie sind am Zug!</translation>
    </message>
    <message>
        <source>Computer wins the opening roll,
         and will move first.</source>
        <translation>Der Computer gewinnt den Eröffnungswurf
         und zieht zuerst.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Congratulations, you win!

Would you like to play again?</source>
        <translation>Glückwunsch, Sie haben gewonnen!

Möchten Sie noch einmal spielen?</translation>
    </message>
    <message>
        <source>Sorry, you lose.

Would you like to play again?</source>
        <translation>Schade, Sie haben verloren.

Möchten Sie noch einmal spielen?</translation>
    </message>
    <message>
        <source>Use the right mouse button
to move a runner.</source>
        <translation>Läufer ziehen Sie mit der
rechten Maustaste.</translation>
    </message>
    <message>
        <source>Please select a jammer or one
of your own runners to move</source>
        <translation>Bitte wählen Sie einen Sperrstein
oder einen Ihrer Läufer zum Ziehen</translation>
    </message>
    <message>
        <source>Cannot move a jammer
just moved by opponent.</source>
        <translation>Ein Sperrstein, den der Gegner
gerade gezogen hat, darf nicht ziehen.</translation>
    </message>
    <message>
        <source>Your opponent has just moved
a jammer from this lane.
You cannot move a jammer into
this lane on the following turn.</source>
        <translation>Ihr Gegner hat gerade einen
Sperrstein aus dieser Bahn gezogen.
In Ihrem nächsten Zug darf kein
Sperrstein in diese Bahn ziehen.</translation>
    </message>
    <message>
        <source>Not a legal jammer move!</source>
        <translation>Kein erlaubter Zug für den Sperrstein!</translation>
    </message>
    <message>
        <source>That runner is blocked
by a jammer.</source>
        <translation>Dieser Läufer wird von einem
Sperrstein blockiert.</translation>
    </message>
    <message>
        <source>No move is possible with this die.
Your turn passes.</source>
        <translation>Mit diesem Wurf ist kein Zug möglich.
Sie setzen diese Runde aus.</translation>
    </message>
    <message>
        <source>About Vexlo</source>
        <translation>Über Vexlo</translation>
    </message>
    <message>
        <source>Vexlo v1.0 for Windows 95

Copyright © 1996 Example Games

Created by the Example Games studio,
programmed by the Vexlo team.

Vexlo and its logos are trademarks
of Example Games.</source>
        <translation>Vexlo v1.0 für Windows 95

Copyright © 1996 Example Games

Entwickelt vom Studio Example Games,
programmiert vom Vexlo-Team.

Vexlo und seine Logos sind Marken
von Example Games.</translation>
    </message>
    <message>
        <source>%1 takes no value; the options are %2</source>
        <translation>%1 erwartet keinen Wert; gültige Optionen: %2</translation>
    </message>
    <message>
        <source>The help file cannot be read:
%1
%2</source>
        <translation>Die Hilfedatei kann nicht gelesen werden:
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>Mei&amp;ster</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large to be a Vexlo game</source>
        <translation>die Datei ist größer als 1 MiB, zu groß für ein Vexlo-Spiel</translation>
    </message>
    <message>
        <source>Vexlo games (*.vexlo)</source>
        <translation>Vexlo-Spiele (*.vexlo)</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Could not save the game to %1:
%2</source>
        <translation>Das Spiel konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Could not open the game %1:
%2</source>
        <translation>Das Spiel %1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>Spiel &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>Spiel ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Usage: vexlo [--level LEVEL] [FILE]
Vexlo, a race game for one player against the computer.

  FILE           open the game saved in FILE (a .vexlo file)

Options:
  --level LEVEL  start at LEVEL, one of
                 %1 (default %2)
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Aufruf: vexlo [--level STUFE] [DATEI]
Vexlo, ein Wettrennen für einen Spieler gegen den Computer.

  DATEI          das in DATEI gespeicherte Spiel öffnen (eine .vexlo-Datei)

Optionen:
  --level STUFE  mit STUFE beginnen, einer von
                 %1 (Vorgabe %2)
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>ein FIFO (eine benannte Pipe)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>eine Schleife symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>it is %1; only a regular file is replaced</source>
        <translation>es ist %1; ersetzt wird nur eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is %1, not a game file</source>
        <translation>es ist %1, keine Spieldatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is %2, not a game file</source>
        <translation>&apos;%1&apos; ist %2, keine Spieldatei</translation>
    </message>
    <message>
        <source>there is no game file &apos;%1&apos;</source>
        <translation>es gibt keine Spieldatei &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Hold a runner
to move it.</source>
        <translation>Halten Sie einen Läufer,
um ihn zu ziehen.</translation>
    </message>
    <message>
        <source>Press Return
to move a runner.</source>
        <translation>Drücken Sie die Eingabetaste,
um einen Läufer zu ziehen.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>STUFE</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set)</source>
        <translation>kein Bildschirm, auf dem sich das Fenster öffnen ließe (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open the window: no display answers at %1</source>
        <translation>das Fenster lässt sich nicht öffnen: unter %1 antwortet kein Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Quick</source>
        <translation>&amp;Zügig</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Anfang</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Review Game</source>
        <translation>Spiel &amp;analysieren</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Zug %1 von %2</translation>
    </message>
    <message>
        <source>You, die %1</source>
        <translation>Sie, Würfel %1</translation>
    </message>
    <message>
        <source>Computer, die %1</source>
        <translation>Computer, Würfel %1</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>kein Zug</translation>
    </message>
    <message>
        <source>good move</source>
        <translation>guter Zug</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>grober Fehler</translation>
    </message>
    <message>
        <source>%1 points lost</source>
        <translation>%1 Punkte verloren</translation>
    </message>
    <message>
        <source>Master&apos;s move is marked on the board.</source>
        <translation>Der Zug von Meister ist auf dem Brett markiert.</translation>
    </message>
    <message>
        <source>Your win chance: %1%</source>
        <translation>Ihre Gewinnchance: %1 %</translation>
    </message>
    <message>
        <source>Your win chance after each move</source>
        <translation>Ihre Gewinnchance nach jedem Zug</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Your accuracy: %1 points lost a move on average</source>
        <translation>Ihre Genauigkeit: im Schnitt %1 Punkte verloren je Zug</translation>
    </message>
    <message>
        <source>Inaccuracies: %1   Mistakes: %2   Blunders: %3</source>
        <translation>Ungenauigkeiten: %1   Fehler: %2   Grobe Fehler: %3</translation>
    </message>
    <message>
        <source>Luck of the dice: you %1, the computer %2</source>
        <translation>Würfelglück: Sie %1, der Computer %2</translation>
    </message>
    <message>
        <source>Vexlo board</source>
        <translation>Vexlo-Spielbrett</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>lane %1</source>
        <translation>Bahn %1</translation>
    </message>
    <message>
        <source>square %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>You rolled %1.</source>
        <translation>Sie haben eine %1 gewürfelt.</translation>
    </message>
    <message>
        <source>The computer rolled %1.</source>
        <translation>Der Computer hat eine %1 gewürfelt.</translation>
    </message>
    <message>
        <source>You moved a jammer from lane %1, square %2 to lane %3, square %4.</source>
        <translation>Sie haben einen Sperrstein von Bahn %1, Feld %2 nach Bahn %3, Feld %4 gezogen.</translation>
    </message>
    <message>
        <source>The computer moved a jammer from lane %1, square %2 to lane %3, square %4.</source>
        <translation>Der Computer hat einen Sperrstein von Bahn %1, Feld %2 nach Bahn %3, Feld %4 gezogen.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2.</source>
        <translation>Sie haben den Läufer von Bahn %1, Feld %2 gezogen.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2.</source>
        <translation>Der Computer hat den Läufer von Bahn %1, Feld %2 gezogen.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2 to square %3.</source>
        <translation>Sie haben den Läufer von Bahn %1, Feld %2 auf Feld %3 gezogen.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2 to square %3.</source>
        <translation>Der Computer hat den Läufer von Bahn %1, Feld %2 auf Feld %3 gezogen.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2 over the computer&apos;s runner to square %3.</source>
        <translation>Sie haben den Läufer von Bahn %1, Feld %2 über den Läufer des Computers auf Feld %3 gezogen.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2 over your runner to square %3.</source>
        <translation>Der Computer hat den Läufer von Bahn %1, Feld %2 über Ihren Läufer auf Feld %3 gezogen.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2 home.</source>
        <translation>Sie haben den Läufer von Bahn %1, Feld %2 ins Ziel gezogen.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2 home.</source>
        <translation>Der Computer hat den Läufer von Bahn %1, Feld %2 ins Ziel gezogen.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2 over the computer&apos;s runner home.</source>
        <translation>Sie haben den Läufer von Bahn %1, Feld %2 über den Läufer des Computers ins Ziel gezogen.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2 over your runner home.</source>
        <translation>Der Computer hat den Läufer von Bahn %1, Feld %2 über Ihren Läufer ins Ziel gezogen.</translation>
    </message>
    <message>
        <source>Hint: move the jammer from lane %1, square %2 to lane %3, square %4.</source>
        <translation>Tipp: Ziehen Sie den Sperrstein von Bahn %1, Feld %2 auf Bahn %3, Feld %4.</translation>
    </message>
    <message>
        <source>Hint: move the runner from lane %1, square %2 to square %3.</source>
        <translation>Tipp: Ziehen Sie den Läufer von Bahn %1, Feld %2 auf Feld %3.</translation>
    </message>
    <message>
        <source>Hint: move the runner from lane %1, square %2 home.</source>
        <translation>Tipp: Ziehen Sie den Läufer von Bahn %1, Feld %2 ins Ziel.</translation>
    </message>
    <message>
        <source>Master&apos;s move: the jammer from lane %1, square %2 to lane %3, square %4.</source>
        <translation>Zug des Meisters: der Sperrstein von Bahn %1, Feld %2 auf Bahn %3, Feld %4.</translation>
    </message>
    <message>
        <source>Master&apos;s move: the runner from lane %1, square %2 to square %3.</source>
        <translation>Zug des Meisters: der Läufer von Bahn %1, Feld %2 auf Feld %3.</translation>
    </message>
    <message>
        <source>Master&apos;s move: the runner from lane %1, square %2 home.</source>
        <translation>Zug des Meisters: der Läufer von Bahn %1, Feld %2 ins Ziel.</translation>
    </message>
    <message>
        <source>This was Hint&apos;s advice.</source>
        <translation>Dieser Zug folgte dem Tipp.</translation>
    </message>
    <message>
        <source>You cannot move.</source>
        <translation>Sie können nicht ziehen.</translation>
    </message>
    <message>
        <source>The computer cannot move.</source>
        <translation>Der Computer kann nicht ziehen.</translation>
    </message>
    <message>
        <source>The last move is taken back.</source>
        <translation>Der letzte Zug ist zurückgenommen.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Sie gewinnen.</translation>
    </message>
    <message>
        <source>The computer wins.</source>
        <translation>Der Computer gewinnt.</translation>
    </message>
    <message>
        <source>lane %1, square %2: %3</source>
        <translation>Bahn %1, Feld %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>empty, closed to your jammers</source>
        <translation>leer, für Ihre Sperrsteine gesperrt</translation>
    </message>
    <message>
        <source>empty, closed to the computer&apos;s jammers</source>
        <translation>leer, für die Sperrsteine des Computers gesperrt</translation>
    </message>
    <message>
        <source>a jammer</source>
        <translation>ein Sperrstein</translation>
    </message>
    <message>
        <source>a jammer you just moved</source>
        <translation>ein Sperrstein, den Sie eben gezogen haben</translation>
    </message>
    <message>
        <source>a jammer the computer just moved</source>
        <translation>ein Sperrstein, den der Computer eben gezogen hat</translation>
    </message>
    <message>
        <source>your runner</source>
        <translation>Ihr Läufer</translation>
    </message>
    <message>
        <source>the computer&apos;s runner</source>
        <translation>der Läufer des Computers</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>%1, can move to square %2</source>
        <translation>%1, kann auf Feld %2 ziehen</translation>
    </message>
    <message>
        <source>%1, can bear off</source>
        <translation>%1, kann ins Ziel</translation>
    </message>
    <message>
        <source>%1, blocked</source>
        <translation>%1, blockiert</translation>
    </message>
    <message>
        <source>%1, can move</source>
        <translation>%1, kann ziehen</translation>
    </message>
    <message>
        <source>%1, the picked jammer can go here</source>
        <translation>%1, der gewählte Sperrstein kann hierhin</translation>
    </message>
    <message>
        <source>%1, Hint moves from here</source>
        <translation>%1, der Tipp zieht von hier</translation>
    </message>
    <message>
        <source>%1, Hint moves here</source>
        <translation>%1, der Tipp zieht hierhin</translation>
    </message>
    <message>
        <source>Your die: %1</source>
        <translation>Ihr Würfel: %1</translation>
    </message>
    <message>
        <source>The computer&apos;s die: %1</source>
        <translation>Würfel des Computers: %1</translation>
    </message>
    <message>
        <source>Your die: none</source>
        <translation>Ihr Würfel: keiner</translation>
    </message>
    <message>
        <source>The computer&apos;s die: none</source>
        <translation>Würfel des Computers: keiner</translation>
    </message>
    <message>
        <source>Your home: %1 of %2 runners</source>
        <translation>Ihre Heimspalte: %1 von %2 Läufern</translation>
    </message>
    <message>
        <source>The computer&apos;s home: %1 of %2 runners</source>
        <translation>Heimspalte des Computers: %1 von %2 Läufern</translation>
    </message>
    <message>
        <source>Your race count: %1 squares to go, %2 jammers ahead</source>
        <translation>Ihr Rennstand: noch %1 Felder, %2 Sperrsteine voraus</translation>
    </message>
    <message>
        <source>The computer&apos;s race count: %1 squares to go, %2 jammers ahead</source>
        <translation>Rennstand des Computers: noch %1 Felder, %2 Sperrsteine voraus</translation>
    </message>
    <message>
        <source>Analysing the game: %1 of %2 moves.</source>
        <translation>Die Partie wird analysiert: %1 von %2 Zügen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
