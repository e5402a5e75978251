<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>vexlo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; the options are %2</source>
        <translation>option inconnue &apos;%1&apos;&#xa0;; options valides&#xa0;: %2</translation>
    </message>
    <message>
        <source>--level needs a level, one of %1</source>
        <translation>--level attend un niveau parmi %1</translation>
    </message>
    <message>
        <source>The options are %1</source>
        <translation>Options valides&#xa0;: %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; the options are %2</source>
        <translation>argument inattendu &apos;%1&apos;&#xa0;; options valides&#xa0;: %2</translation>
    </message>
    <message>
        <source>--level is given more than once</source>
        <translation>--level est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos;; the levels are %2</source>
        <translation>niveau inconnu &apos;%1&apos;&#xa0;; niveaux valides&#xa0;: %2</translation>
    </message>
    <message>
        <source>The help file could not be found.
Looked for:
</source>
        <translation>Le fichier d&apos;aide est introuvable.
Emplacements essayés&#xa0;:
</translation>
    </message>
    <message>
        <source>The help file could not be opened:
%1
No program to show web pages was found.</source>
        <translation>Le fichier d&apos;aide n&apos;a pas pu être ouvert&#xa0;:
%1
Aucun programme pour afficher les pages web n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermédiaire</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avancé</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Vexlo...</source>
        <translation>À &amp;propos de Vexlo...</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <translation>Abandonner cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Quitter&#xa0;?</translation>
    </message>
    <message>
        <source>You win the opening roll.
         Your move!</source>
        <translation>Vous gagnez le lancer d&apos;ouverture.
         À vous de jouer&#xa0;!</translation>
    </message>
    <message>
        <source>Computer wins the opening roll,
         and will move first.</source>
        <translation>L&apos;ordinateur gagne le lancer d&apos;ouverture
         et jouera en premier.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Congratulations, you win!

Would you like to play again?</source>
        <translation>Félicitations, vous avez gagné&#xa0;!

Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry, you lose.

Would you like to play again?</source>
        <translation>Dommage, vous avez perdu.

Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Use the right mouse button
to move a runner.</source>
        <translation>Utilisez le bouton droit de la
souris pour déplacer un coureur.</translation>
    </message>
    <message>
        <source>Please select a jammer or one
of your own runners to move</source>
        <translation>Choisissez un bloqueur ou l&apos;un
de vos coureurs à déplacer</translation>
    </message>
    <message>
        <source>Cannot move a jammer
just moved by opponent.</source>
        <translation>Impossible de déplacer un bloqueur
que l&apos;adversaire vient de jouer.</translation>
    </message>
    <message>
        <source>Your opponent has just moved
a jammer from this lane.
You cannot move a jammer into
this lane on the following turn.</source>
        <translation>Votre adversaire vient de sortir
un bloqueur de ce couloir.
Vous ne pouvez pas y faire entrer
de bloqueur au tour suivant.</translation>
    </message>
    <message>
        <source>Not a legal jammer move!</source>
        <translation>Ce coup de bloqueur n&apos;est pas permis&#xa0;!</translation>
    </message>
    <message>
        <source>That runner is blocked
by a jammer.</source>
        <translation>Ce coureur est arrêté
par un bloqueur.</translation>
    </message>
    <message>
        <source>No move is possible with this die.
Your turn passes.</source>
        <translation>Aucun coup n&apos;est possible avec ce dé.
Vous passez votre tour.</translation>
    </message>
    <message>
        <source>About Vexlo</source>
        <translation>À propos de Vexlo</translation>
    </message>
    <message>
        <source>Vexlo v1.0 for Windows 95

Copyright © 1996 Example Games

Created by the Example Games studio,
programmed by the Vexlo team.

Vexlo and its logos are trademarks
of Example Games.</source>
        <translation>Vexlo v1.0 pour Windows 95

Copyright © 1996 Example Games

Créé par le studio Example Games,
programmé par l&apos;équipe Vexlo.

Vexlo et ses logos sont des marques
d&apos;Example Games.</translation>
    </message>
    <message>
        <source>%1 takes no value; the options are %2</source>
        <translation>%1 n&apos;attend pas de valeur&#xa0;; options valides&#xa0;: %2</translation>
    </message>
    <message>
        <source>The help file cannot be read:
%1
%2</source>
        <translation>Le fichier d&apos;aide ne peut pas être lu :
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Maître</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large to be a Vexlo game</source>
        <translation>le fichier dépasse 1 Mio, trop pour une partie de Vexlo</translation>
    </message>
    <message>
        <source>Vexlo games (*.vexlo)</source>
        <translation>Parties Vexlo (*.vexlo)</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not save the game to %1:
%2</source>
        <translation>Impossible d&apos;enregistrer la partie dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Could not open the game %1:
%2</source>
        <translation>Impossible d&apos;ouvrir la partie %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Enregistrer la partie...</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Ouvrir une partie...</translation>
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
        <translation>Usage&#xa0;: vexlo [--level NIVEAU] [FICHIER]
Vexlo, un jeu de course pour un joueur contre l&apos;ordinateur.

  FICHIER         ouvrir la partie enregistrée dans FICHIER (fichier .vexlo)

Options&#xa0;:
  --level NIVEAU  commencer au NIVEAU, parmi
                  %1 (par défaut %2)
  -h, --help      afficher cette aide et quitter
  -v, --version   afficher la version et quitter
</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>une FIFO (un tube nommé)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>it is %1; only a regular file is replaced</source>
        <translation>c&apos;est %1 ; seul un fichier ordinaire est remplacé</translation>
    </message>
    <message>
        <source>it is %1, not a game file</source>
        <translation>c&apos;est %1, pas un fichier de partie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is %2, not a game file</source>
        <translation>&apos;%1&apos; est %2, pas un fichier de partie</translation>
    </message>
    <message>
        <source>there is no game file &apos;%1&apos;</source>
        <translation>aucun fichier de partie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Hold a runner
to move it.</source>
        <translation>Maintenez un coureur
appuyé pour le déplacer.</translation>
    </message>
    <message>
        <source>Press Return
to move a runner.</source>
        <translation>Appuyez sur Entrée
pour déplacer un coureur.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set)</source>
        <translation>aucun écran où ouvrir la fenêtre (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>cannot open the window: no display answers at %1</source>
        <translation>impossible d&apos;ouvrir la fenêtre&#xa0;: aucun écran ne répond à %1</translation>
    </message>
    <message>
        <source>&amp;Quick</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Review Game</source>
        <translation>Analyser la &amp;partie</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Coup %1 sur %2</translation>
    </message>
    <message>
        <source>You, die %1</source>
        <translation>Vous, dé %1</translation>
    </message>
    <message>
        <source>Computer, die %1</source>
        <translation>Ordinateur, dé %1</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>aucun coup</translation>
    </message>
    <message>
        <source>good move</source>
        <translation>bon coup</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>imprécision</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>gaffe</translation>
    </message>
    <message>
        <source>%1 points lost</source>
        <translation>%1 points perdus</translation>
    </message>
    <message>
        <source>Master&apos;s move is marked on the board.</source>
        <translation>Le coup de Maître est marqué sur le plateau.</translation>
    </message>
    <message>
        <source>Your win chance: %1%</source>
        <translation>Vos chances de gagner : %1 %</translation>
    </message>
    <message>
        <source>Your win chance after each move</source>
        <translation>Vos chances de gagner après chaque coup</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Your accuracy: %1 points lost a move on average</source>
        <translation>Votre précision : %1 points perdus par coup en moyenne</translation>
    </message>
    <message>
        <source>Inaccuracies: %1   Mistakes: %2   Blunders: %3</source>
        <translation>Imprécisions : %1   Erreurs : %2   Gaffes : %3</translation>
    </message>
    <message>
        <source>Luck of the dice: you %1, the computer %2</source>
        <translation>Chance aux dés : vous %1, l&apos;ordinateur %2</translation>
    </message>
    <message>
        <source>Vexlo board</source>
        <translation>Plateau de Vexlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>lane %1</source>
        <translation>couloir %1</translation>
    </message>
    <message>
        <source>square %1</source>
        <translation>case %1</translation>
    </message>
    <message>
        <source>You rolled %1.</source>
        <translation>Vous avez obtenu %1.</translation>
    </message>
    <message>
        <source>The computer rolled %1.</source>
        <translation>L&apos;ordinateur a obtenu %1.</translation>
    </message>
    <message>
        <source>You moved a jammer from lane %1, square %2 to lane %3, square %4.</source>
        <translation>Vous avez déplacé un bloqueur du couloir %1, case %2 au couloir %3, case %4.</translation>
    </message>
    <message>
        <source>The computer moved a jammer from lane %1, square %2 to lane %3, square %4.</source>
        <translation>L&apos;ordinateur a déplacé un bloqueur du couloir %1, case %2 au couloir %3, case %4.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2.</source>
        <translation>Vous avez avancé le coureur du couloir %1, case %2.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2.</source>
        <translation>L&apos;ordinateur a avancé le coureur du couloir %1, case %2.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2 to square %3.</source>
        <translation>Vous avez avancé le coureur du couloir %1, case %2 jusqu&apos;à la case %3.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2 to square %3.</source>
        <translation>L&apos;ordinateur a avancé le coureur du couloir %1, case %2 jusqu&apos;à la case %3.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2 over the computer&apos;s runner to square %3.</source>
        <translation>Vous avez avancé le coureur du couloir %1, case %2 par-dessus le coureur de l&apos;ordinateur jusqu&apos;à la case %3.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2 over your runner to square %3.</source>
        <translation>L&apos;ordinateur a avancé le coureur du couloir %1, case %2 par-dessus votre coureur jusqu&apos;à la case %3.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2 home.</source>
        <translation>Vous avez ramené le coureur du couloir %1, case %2 à la maison.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2 home.</source>
        <translation>L&apos;ordinateur a ramené le coureur du couloir %1, case %2 à la maison.</translation>
    </message>
    <message>
        <source>You moved the runner from lane %1, square %2 over the computer&apos;s runner home.</source>
        <translation>Vous avez ramené le coureur du couloir %1, case %2 à la maison par-dessus le coureur de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The computer moved the runner from lane %1, square %2 over your runner home.</source>
        <translation>L&apos;ordinateur a ramené le coureur du couloir %1, case %2 à la maison par-dessus votre coureur.</translation>
    </message>
    <message>
        <source>Hint: move the jammer from lane %1, square %2 to lane %3, square %4.</source>
        <translation>Indice : déplacez le bloqueur du couloir %1, case %2 au couloir %3, case %4.</translation>
    </message>
    <message>
        <source>Hint: move the runner from lane %1, square %2 to square %3.</source>
        <translation>Indice : avancez le coureur du couloir %1, case %2 jusqu&apos;à la case %3.</translation>
    </message>
    <message>
        <source>Hint: move the runner from lane %1, square %2 home.</source>
        <translation>Indice : ramenez le coureur du couloir %1, case %2 à la maison.</translation>
    </message>
    <message>
        <source>Master&apos;s move: the jammer from lane %1, square %2 to lane %3, square %4.</source>
        <translation>Coup de Maître : le bloqueur du couloir %1, case %2 au couloir %3, case %4.</translation>
    </message>
    <message>
        <source>Master&apos;s move: the runner from lane %1, square %2 to square %3.</source>
        <translation>Coup de Maître : le coureur du couloir %1, case %2 jusqu&apos;à la case %3.</translation>
    </message>
    <message>
        <source>Master&apos;s move: the runner from lane %1, square %2 home.</source>
        <translation>Coup de Maître : le coureur du couloir %1, case %2 à la maison.</translation>
    </message>
    <message>
        <source>This was Hint&apos;s advice.</source>
        <translation>Ce coup suivait l&apos;indice.</translation>
    </message>
    <message>
        <source>You cannot move.</source>
        <translation>Vous ne pouvez pas jouer.</translation>
    </message>
    <message>
        <source>The computer cannot move.</source>
        <translation>L&apos;ordinateur ne peut pas jouer.</translation>
    </message>
    <message>
        <source>The last move is taken back.</source>
        <translation>Le dernier coup est annulé.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Vous gagnez.</translation>
    </message>
    <message>
        <source>The computer wins.</source>
        <translation>L&apos;ordinateur gagne.</translation>
    </message>
    <message>
        <source>lane %1, square %2: %3</source>
        <translation>couloir %1, case %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>empty, closed to your jammers</source>
        <translation>vide, fermée à vos bloqueurs</translation>
    </message>
    <message>
        <source>empty, closed to the computer&apos;s jammers</source>
        <translation>vide, fermée aux bloqueurs de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>a jammer</source>
        <translation>un bloqueur</translation>
    </message>
    <message>
        <source>a jammer you just moved</source>
        <translation>un bloqueur que vous venez de déplacer</translation>
    </message>
    <message>
        <source>a jammer the computer just moved</source>
        <translation>un bloqueur que l&apos;ordinateur vient de déplacer</translation>
    </message>
    <message>
        <source>your runner</source>
        <translation>votre coureur</translation>
    </message>
    <message>
        <source>the computer&apos;s runner</source>
        <translation>le coureur de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, choisi</translation>
    </message>
    <message>
        <source>%1, can move to square %2</source>
        <translation>%1, peut aller à la case %2</translation>
    </message>
    <message>
        <source>%1, can bear off</source>
        <translation>%1, peut rentrer à la maison</translation>
    </message>
    <message>
        <source>%1, blocked</source>
        <translation>%1, bloqué</translation>
    </message>
    <message>
        <source>%1, can move</source>
        <translation>%1, peut bouger</translation>
    </message>
    <message>
        <source>%1, the picked jammer can go here</source>
        <translation>%1, le bloqueur choisi peut venir ici</translation>
    </message>
    <message>
        <source>%1, Hint moves from here</source>
        <translation>%1, l&apos;indice part d&apos;ici</translation>
    </message>
    <message>
        <source>%1, Hint moves here</source>
        <translation>%1, l&apos;indice va ici</translation>
    </message>
    <message>
        <source>Your die: %1</source>
        <translation>Votre dé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The computer&apos;s die: %1</source>
        <translation>Dé de l&apos;ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your die: none</source>
        <translation>Votre dé&#xa0;: aucun</translation>
    </message>
    <message>
        <source>The computer&apos;s die: none</source>
        <translation>Dé de l&apos;ordinateur&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Your home: %1 of %2 runners</source>
        <translation>Votre colonne d&apos;arrivée&#xa0;: %1 coureurs sur %2</translation>
    </message>
    <message>
        <source>The computer&apos;s home: %1 of %2 runners</source>
        <translation>Colonne d&apos;arrivée de l&apos;ordinateur&#xa0;: %1 coureurs sur %2</translation>
    </message>
    <message>
        <source>Your race count: %1 squares to go, %2 jammers ahead</source>
        <translation>Votre compteur de course&#xa0;: encore %1 cases, %2 bloqueurs devant</translation>
    </message>
    <message>
        <source>The computer&apos;s race count: %1 squares to go, %2 jammers ahead</source>
        <translation>Compteur de course de l&apos;ordinateur&#xa0;: encore %1 cases, %2 bloqueurs devant</translation>
    </message>
    <message>
        <source>Analysing the game: %1 of %2 moves.</source>
        <translation>Analyse de la partie&#xa0;: %1 coups sur %2.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
