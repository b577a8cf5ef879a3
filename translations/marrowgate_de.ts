<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>mg::app</name>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Try &apos;marrowgate --help&apos; for more information.</source>
        <translation>„marrowgate --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>marrowgate: no display to open the window on (DISPLAY is not set); marrowgate-schedule prints a loan&apos;s schedule without one.</source>
        <translation>marrowgate: keine Anzeige, auf der sich das Fenster öffnen ließe (DISPLAY ist nicht gesetzt); marrowgate-schedule gibt den Tilgungsplan eines Darlehens ohne eine aus.</translation>
    </message>
    <message>
        <source>Opens the Marrowgate window. Type a loan&apos;s principal amount, the number of
months to pay and the annual interest rate in percent, pick its start date and
press &quot;Calculate EMI&quot;: the window shows the monthly instalment (EMI), the date
of the last instalment and the month-by-month repayment schedule, which can be
copied, saved as text, opened in a spreadsheet or planned with extra payments.
Numbers and dates follow the user&apos;s regional settings (LC_ALL, LC_NUMERIC,
LC_TIME, LANG); the inputs are remembered between runs.

The options every Qt program takes are accepted too (-platform, -display,
-style, ...).

A loan file given as FILE opens in the loan planner.

Exit status: 0 the window was closed; 1 there was no display to open it on;
2 an option was not understood.</source>
        <translation>Öffnet das Fenster von Marrowgate. Geben Sie den Darlehensbetrag, die Laufzeit
in Monaten und den Jahreszinssatz in Prozent ein, wählen Sie den Beginn und
drücken Sie „Calculate EMI“: das Fenster zeigt die Monatsrate (EMI), das Datum
der letzten Rate und den monatlichen Tilgungsplan, der sich kopieren, als Text
speichern, in einer Tabellenkalkulation öffnen oder mit Sondertilgungen planen
lässt. Zahlen und Daten folgen den Regionaleinstellungen (LC_ALL, LC_NUMERIC,
LC_TIME, LANG); die Eingaben bleiben von einem Start zum nächsten erhalten.

Die Optionen, die jedes Qt-Programm versteht, gelten auch (-platform,
-display, -style, ...).

Eine als DATEI angegebene Darlehensdatei öffnet sich im Darlehensplaner.

Rückgabewert: 0 das Fenster wurde geschlossen; 1 es gab keine Anzeige, auf der
es sich öffnen ließe; 2 eine Option wurde nicht verstanden.</translation>
    </message>
    <message>
        <source>A loan file (.mgloan) to open in the loan planner.</source>
        <translation>Eine Darlehensdatei (.mgloan), die im Darlehensplaner geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>mg::chart</name>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Kumulierte Zinsen</translation>
    </message>
    <message>
        <source>, plan</source>
        <translation>, Plan</translation>
    </message>
    <message>
        <source>, schedule</source>
        <translation>, Tilgungsplan</translation>
    </message>
    <message>
        <source>Instalment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>mg::cli</name>
    <message>
        <source>Output format: text (default), csv, json, pdf or xlsx.</source>
        <translation>Ausgabeformat: text (Vorgabe), csv, json, pdf oder xlsx.</translation>
    </message>
    <message>
        <source>With extra payments, what stays: emi (default; the instalment stays and the term shortens) or term (the term stays and the instalment is recomputed after each extra).</source>
        <translation>Was bei Sondertilgungen gleich bleibt: emi (Vorgabe; die Rate bleibt und die Laufzeit verkürzt sich) oder term (die Laufzeit bleibt und die Rate wird nach jeder Sondertilgung neu berechnet).</translation>
    </message>
    <message>
        <source>An extra payment of amount A at instalment K, or at every instalment from K to L. May be given more than once; amounts at the same instalment add up.</source>
        <translation>Eine Sondertilgung des Betrags A mit der Rate K oder mit jeder Rate von K bis L. Darf mehrfach angegeben werden; Beträge zur selben Rate werden addiert.</translation>
    </message>
    <message>
        <source>Principal amount, e.g. 100000; &quot;?&quot; to solve for it.</source>
        <translation>Darlehensbetrag, z. B. 100000; „?“, um ihn zu berechnen.</translation>
    </message>
    <message>
        <source>Annual interest rate in percent, e.g. 12; &quot;?&quot; to solve for it.</source>
        <translation>Jahreszinssatz in Prozent, z. B. 12; „?“, um ihn zu berechnen.</translation>
    </message>
    <message>
        <source>Loan start date, YYYY-MM-DD.</source>
        <translation>Beginn des Darlehens, JJJJ-MM-TT (YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number here: its group separator &apos;%2&apos; is misplaced for the regional settings %3, which write numbers as %4. Write it that way, or run with LC_NUMERIC=C to write 1234.56.</source>
        <translation>„%1“ ist hier keine Zahl: sein Tausendertrennzeichen „%2“ steht falsch für die Regionaleinstellungen %3, die Zahlen als %4 schreiben. Schreiben Sie sie so, oder starten Sie mit LC_NUMERIC=C, um 1234.56 zu schreiben.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Dies ist freie Software: Sie dürfen sie ändern und weitergeben.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use text, csv, json, pdf or xlsx.</source>
        <translation>Unbekanntes Format „%1“: text, csv, json, pdf oder xlsx verwenden.</translation>
    </message>
    <message>
        <source>A PDF is not for the terminal: send standard output to a file or a program.</source>
        <translation>Ein PDF gehört nicht ins Terminal: leiten Sie die Standardausgabe in eine Datei oder ein Programm.</translation>
    </message>
    <message>
        <source>A spreadsheet file is not for the terminal: send standard output to a file or a program.</source>
        <translation>Eine Tabellendatei gehört nicht ins Terminal: leiten Sie die Standardausgabe in eine Datei oder ein Programm.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Solving for the input given as &quot;?&quot; needs --emi AMOUNT.</source>
        <translation>Um die als „?“ angegebene Größe zu berechnen, wird --emi BETRAG gebraucht.</translation>
    </message>
    <message>
        <source>You forgot to input the instalment amount.</source>
        <translation>Sie haben vergessen, den Betrag der Rate einzugeben.</translation>
    </message>
    <message>
        <source>Instalment amount must be numeric entry.</source>
        <translation>Der Betrag der Rate muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Loan start date must be a date written as YYYY-MM-DD.</source>
        <translation>Der Beginn des Darlehens muss ein Datum der Form JJJJ-MM-TT (YYYY-MM-DD) sein.</translation>
    </message>
    <message>
        <source>Unknown keep rule &apos;%1&apos;: use emi or term.</source>
        <translation>Unbekannte Regel „%1“ für --keep: emi oder term verwenden.</translation>
    </message>
    <message>
        <source>A plan needs a principal amount above 0.</source>
        <translation>Ein Plan braucht einen Darlehensbetrag über 0.</translation>
    </message>
    <message>
        <source>Solve for the one of PRINCIPAL, TERM or RATE that is given as &quot;?&quot;, so that the instalment is this amount.</source>
        <translation>Berechnet diejenige der Angaben PRINCIPAL, TERM oder RATE, die als „?“ angegeben ist, so dass die Rate diesen Betrag hat.</translation>
    </message>
    <message>
        <source>Instalments weekly, biweekly, fourweekly, semimonthly, monthly (default), bimonthly, quarterly, semiannual or annual; TERM counts them.</source>
        <translation>Ratenabstand: weekly, biweekly, fourweekly, semimonthly, monthly (Vorgabe), bimonthly, quarterly, semiannual oder annual; TERM zählt die Raten.</translation>
    </message>
    <message>
        <source>Weekly or biweekly only: the monthly instalment of the loan over TERM months, divided by 4 or 2, paid until the loan is repaid.</source>
        <translation>Nur bei weekly oder biweekly: die Monatsrate des Darlehens über TERM Monate, geteilt durch 4 oder 2, gezahlt, bis das Darlehen getilgt ist.</translation>
    </message>
    <message>
        <source>How the rate compounds: payment (default; the annual rate over the payments a year), annual, semiannual, quarterly, monthly or daily.</source>
        <translation>Wie oft die Zinsen verrechnet werden: payment (Vorgabe; der Jahreszinssatz geteilt durch die Zahl der Raten im Jahr), annual, semiannual, quarterly, monthly oder daily.</translation>
    </message>
    <message>
        <source>The first instalment&apos;s date, YYYY-MM-DD, when it is not one period after START; the odd days before its period are charged at the nominal rate.</source>
        <translation>Das Datum der ersten Rate, JJJJ-MM-TT (YYYY-MM-DD), wenn sie nicht eine Periode nach START fällig ist; die überzähligen Tage vor ihrer Periode werden zum Nominalzins berechnet.</translation>
    </message>
    <message>
        <source>How odd days and daily interest count: 30/360 (default), actual/365 or actual/360.</source>
        <translation>Wie überzählige Tage und Tageszinsen gezählt werden: 30/360 (Vorgabe), actual/365 oder actual/360.</translation>
    </message>
    <message>
        <source>Each instalment&apos;s interest is the balance x the rate x the days since the previous one, by the day count.</source>
        <translation>Die Zinsen jeder Rate sind Restschuld x Zinssatz x Tage seit der vorigen Rate, nach der Tageszählung.</translation>
    </message>
    <message>
        <source>From instalment K on, the annual rate is RATE. May be given more than once. With --keep term the instalment is recomputed; with --keep emi (default) the term moves.</source>
        <translation>Ab Rate K ist der Jahreszinssatz RATE. Darf mehrfach angegeben werden. Mit --keep term wird die Rate neu berechnet; mit --keep emi (Vorgabe) verschiebt sich die Laufzeit.</translation>
    </message>
    <message>
        <source>The first N instalments pay interest only.</source>
        <translation>Die ersten N Raten zahlen nur Zinsen.</translation>
    </message>
    <message>
        <source>The instalment repays the loan over N instalments (N &gt; TERM); the last pays the rest.</source>
        <translation>Die Rate tilgt das Darlehen über N Raten (N &gt; TERM); die letzte zahlt den Rest.</translation>
    </message>
    <message>
        <source>The instalment leaves AMOUNT owed, paid with the last instalment.</source>
        <translation>Die Rate lässt AMOUNT als Restschuld stehen, die mit der letzten Rate gezahlt wird.</translation>
    </message>
    <message>
        <source>annuity (default), linear (PRINCIPAL / TERM of principal each instalment, plus the interest) or linear:AMOUNT (TERM may then be &quot;?&quot;).</source>
        <translation>annuity (Vorgabe), linear (je Rate PRINCIPAL / TERM Tilgung, dazu die Zinsen) oder linear:AMOUNT (TERM darf dann „?“ sein).</translation>
    </message>
    <message>
        <source>Each year&apos;s instalment is P percent above the year before&apos;s (below, for a negative P).</source>
        <translation>Die Rate jedes Jahres liegt P Prozent über der des Vorjahres (darunter, bei negativem P).</translation>
    </message>
    <message>
        <source>A fixed instalment, paid until the loan is repaid (TERM may be &quot;?&quot;); with a TERM, the last instalment pays what is left.</source>
        <translation>Eine feste Rate, gezahlt, bis das Darlehen getilgt ist (TERM darf „?“ sein); mit einem TERM zahlt die letzte Rate, was übrig ist.</translation>
    </message>
    <message>
        <source>The instalment is rounded up to a multiple of UNIT.</source>
        <translation>Die Rate wird auf ein Vielfaches von UNIT aufgerundet.</translation>
    </message>
    <message>
        <source>The last instalment pays exactly what is owed and its interest.</source>
        <translation>Die letzte Rate zahlt genau die Restschuld und deren Zinsen.</translation>
    </message>
    <message>
        <source>A charge that is not lent, paid at START or with instalment K. May be given more than once.</source>
        <translation>Eine Gebühr, die nicht mitfinanziert wird, gezahlt bei START oder mit Rate K. Darf mehrfach angegeben werden.</translation>
    </message>
    <message>
        <source>A charge added to what is owed.</source>
        <translation>Eine Gebühr, die zur Schuld hinzukommt (mitfinanziert).</translation>
    </message>
    <message>
        <source>A charge with instalments K to L (every S-th), such as insurance. May be given more than once.</source>
        <translation>Ein Entgelt mit den Raten K bis L (mit jeder S-ten), etwa für eine Versicherung. Darf mehrfach angegeben werden.</translation>
    </message>
    <message>
        <source>Show the cost (APR, APRC, effective rate, totals) of a loan without other terms too.</source>
        <translation>Zeigt die Kosten (APR, APRC, Effektivzins, Summen) auch für ein Darlehen ohne weitere Konditionen.</translation>
    </message>
    <message>
        <source>Check a quote: read the loan as DATE,AMOUNT lines (&quot;-&quot; for standard input) and print its APR and APRC. No positional arguments.</source>
        <translation>Prüft ein Angebot: liest das Darlehen als Zeilen DATE,AMOUNT („-“ für die Standardeingabe) und gibt seinen APR und APRC aus. Ohne Positionsargumente.</translation>
    </message>
    <message>
        <source>Number of instalments, months by default, e.g. 12; &quot;?&quot; to solve for it, or for a loan that runs until it is repaid.</source>
        <translation>Zahl der Raten, ohne --frequency Monate, z. B. 12; „?“, um sie zu berechnen, oder für ein Darlehen, das läuft, bis es getilgt ist.</translation>
    </message>
    <message>
        <source>--flows takes no PRINCIPAL, TERM, RATE or START.</source>
        <translation>--flows nimmt weder PRINCIPAL noch TERM, RATE oder START.</translation>
    </message>
    <message>
        <source>--flows takes no other term than --frequency.</source>
        <translation>--flows nimmt keine andere Kondition als --frequency.</translation>
    </message>
    <message>
        <source>--flows %1: cannot read it (%2).</source>
        <translation>--flows %1: nicht lesbar (%2).</translation>
    </message>
    <message>
        <source>Expected 4 arguments (PRINCIPAL TERM RATE START), got %1.</source>
        <translation>4 Argumente erwartet (PRINCIPAL TERM RATE START), erhalten: %1.</translation>
    </message>
    <message>
        <source>Only one of PRINCIPAL, TERM and RATE can be &quot;?&quot;.</source>
        <translation>Nur eine der Angaben PRINCIPAL, TERM und RATE darf „?“ sein.</translation>
    </message>
    <message>
        <source>--emi needs &quot;?&quot; in place of one of PRINCIPAL, TERM or RATE.</source>
        <translation>--emi braucht „?“ anstelle einer der Angaben PRINCIPAL, TERM oder RATE.</translation>
    </message>
    <message>
        <source>--emi solves a monthly loan without other terms: with these terms give the instalment as --payment AMOUNT and TERM as &quot;?&quot;.</source>
        <translation>--emi berechnet ein Darlehen mit Monatsraten ohne weitere Konditionen: bei diesen Konditionen geben Sie die Rate als --payment BETRAG und TERM als „?“ an.</translation>
    </message>
    <message>
        <source>--flows prints the APR and the APRC as text, csv or json, not as a PDF or a spreadsheet file.</source>
        <translation>--flows gibt den US-APR und den EU-APRC als text, csv oder json aus, nicht als PDF oder Tabellendatei.</translation>
    </message>
    <message>
        <source>--frequency %1: use %2.</source>
        <translation>--frequency %1: %2 verwenden.</translation>
    </message>
    <message>
        <source>The APR cannot be worked out: %1.</source>
        <translation>Der US-APR lässt sich nicht berechnen: %1.</translation>
    </message>
    <message>
        <source>The APRC cannot be worked out: %1.</source>
        <translation>Der EU-APRC lässt sich nicht berechnen: %1.</translation>
    </message>
    <message>
        <source>Instalment amount must be more than 0.</source>
        <translation>Der Betrag der Rate muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Read the loan from a loan file (.mgloan): its inputs, terms, extra payments, keep rule and solve. No positional arguments and no other term; --format and --cost apply.</source>
        <translation>Das Darlehen aus einer Darlehensdatei (.mgloan) lesen: seine Eingaben, Konditionen, Sondertilgungen, die Regel, was bleibt, und die Berechnung. Keine Positionsargumente und keine weitere Kondition; --format und --cost gelten.</translation>
    </message>
    <message>
        <source>solve.for needs solve.instalment, the instalment to solve from.</source>
        <translation>solve.for braucht solve.instalment, die Rate, von der aus berechnet wird.</translation>
    </message>
    <message>
        <source>loan.term is null, a loan that runs until it is repaid: that needs terms.payment or terms.linearAmount, and no solve.</source>
        <translation>loan.term ist null, ein Darlehen, das läuft, bis es getilgt ist: das braucht terms.payment oder terms.linearAmount und keine Berechnung.</translation>
    </message>
    <message>
        <source>--loan takes no PRINCIPAL, TERM, RATE or START and no other term: only --format and --cost.</source>
        <translation>--loan nimmt weder PRINCIPAL noch TERM, RATE oder START und keine weitere Kondition: nur --format und --cost.</translation>
    </message>
    <message>
        <source>--compare takes 2 to 4 loan files, not %1.</source>
        <translation>--compare nimmt 2 bis 4 Darlehensdateien, nicht %1.</translation>
    </message>
    <message>
        <source>--compare takes loan files and no other term: only --format and --cost.</source>
        <translation>--compare nimmt Darlehensdateien und keine weitere Kondition: nur --format und --cost.</translation>
    </message>
    <message>
        <source>Compare the loans of 2 to 4 loan files, given as the positional arguments, side by side; --format text, csv, json or pdf.</source>
        <translation>Die Darlehen aus 2 bis 4 Darlehensdateien, als Positionsargumente angegeben, nebeneinander vergleichen; --format text, csv, json oder pdf.</translation>
    </message>
    <message>
        <source>Prints the instalment (EMI), the loan end date and the repayment schedule of
a loan, calculated as the Marrowgate window does; plans extra payments beside
that schedule, and solves for the one unknown input. With a lender&apos;s terms
(below) it makes the loan as the lender writes it and gives its true cost.

PRINCIPAL, TERM and RATE (annual, in percent) are read like the window&apos;s
input boxes, under the user&apos;s regional settings (LC_ALL, LC_NUMERIC, LC_TIME,
LANG; the C locale reads as United States English), with the window&apos;s checks
and messages. TERM is the number of instalments: months, unless --frequency
says otherwise. START is the loan start date, written YYYY-MM-DD. An argument
that reads as a number is a value, never an option: -1.5, -100000 and (500)
are values. After &quot;--&quot; every argument is a value.

Extra payments (--extra A@K or A@K-L) make a plan: each instalment pays the
EMI&apos;s interest and principal as the schedule does, then the extra; an extra
that covers the rest pays the loan off. With --keep emi the instalment stays
and the loan ends sooner; with --keep term the instalment is recomputed after
each extra so that the loan still ends on time. A plan shows the column
&quot;Extra Pmt.&quot; and, against the plain schedule, the interest and months saved
and the plan&apos;s end date. Amounts must be above 0, 1 &lt;= K &lt;= L &lt;= TERM, and
the principal above 0.

Solving (--emi AMOUNT, above 0, with &quot;?&quot; for one input, quoted as &apos;?&apos; so that
the shell does not read it as a file name pattern):
  months     the fewest months whose EMI, rounded to cents, is at most AMOUNT
  principal  the largest whole-cent principal whose rounded EMI is at most
             AMOUNT
  rate       the annual rate, above 0 and up to 1000 %, whose EMI is AMOUNT
At a RATE of 0 the instalment is PRINCIPAL / TERM, and the months and the
principal solve too. The output is the usual one for the completed inputs,
with the solved value. Solving is for a loan without the terms below.

A lender&apos;s terms (the loan model): --frequency, --accelerated, --compounding,
--first-payment, --day-count, --daily-interest, --rate-change, --interest-only,
--amortize-over, --balloon, --repayment, --step, --payment, --round-up,
--adjust-last, --fee, --financed-fee and --charge. Instalment k falls k
periods after START (7, 14 or 28 days, or 1, 2, 3, 6 or 12 months with the
day clamped to the month&apos;s end); semimonthly ones twice a month, 15 days
apart. The rate per payment is (1 + j/C)^(C/P) - 1 for a rate j compounding C
times a year and P payments a year. Odd days before the first regular period
are charged at the nominal rate by the day count, and the level instalment
is worked out on the balance after them. Each row rounds to cents as the
engine does; the last row closes at 0, paying what is owed where the terms
leave more or less than the level instalment (a balloon, a fixed payment,
daily interest, a moved term). A rate of 0 repays PRINCIPAL / TERM. An
instalment that no longer covers the interest is an error that names the
option at fault; no loan runs past 32767 instalments.

The cost, from the loan&apos;s own cash flows with every fee and charge: the US
APR (Regulation Z Appendix J, the actuarial method, the unit period the
payment interval), the EU APRC (Directive 2008/48/EC Annex I: years of 12
equal months or 52 weeks, the days left over divided by 365 or 366), the
effective annual rate of the nominal rate, the total cost of credit, the
total payable and the amount financed (the principal less the fees paid at
START). It is shown with any term, fee or charge, or with --cost.

Checking a quote (--flows FILE, &quot;-&quot; for standard input): one DATE,AMOUNT
line each, dot decimals; what the borrower receives is negative, what the
borrower pays positive. --frequency names the unit period; without it the
commonest interval between payments is, and a single payment makes the term
the unit period. Prints the APR and the APRC.

A loan file (--loan FILE, a .mgloan file as the planner window saves it)
holds a whole loan as JSON: its inputs, its terms, the extra payments, the
keep rule and the input to solve for. The output is the one the same loan
gives as arguments. A file that cannot be read, is damaged, comes from a
newer Marrowgate or holds a key this version does not know is bad input.

--compare FILE FILE... puts the loans of 2 to 4 loan files side by side: the
instalment, the end date, the total interest, the total cost of credit, the
APR, the APRC and the instalments, a column a loan, the best figure of each
row marked, then the inputs and terms that differ. A loan whose terms do not
fit keeps its column with the reason. Text, csv, json or pdf (the table and
a chart of the balances on one page); a file that cannot be read or is no
loan file is bad input.

Formats:
  text  the EMI, the end date and the schedule aligned as in a saved results
        file (cells padded, tab-separated), in the user&apos;s conventions; a plan
        adds &quot;Interest Saved:&quot;, &quot;Months Saved:&quot; and &quot;Plan End Date:&quot;, a solve
        &quot;Solved Principal:&quot;, &quot;Solved Months:&quot; or &quot;Solved Rate:&quot;, the cost
        &quot;APR:&quot;, &quot;APRC:&quot;, &quot;Effective Rate:&quot;, &quot;Total Cost of Credit:&quot;, &quot;Total
        Payable:&quot; and &quot;Amount Financed:&quot;; a lender&apos;s terms add the columns
        &quot;Payment&quot; and, when there are any, &quot;Charges&quot;
  csv   a header line and one line per row, the totals row last with empty
        &quot;#&quot; and &quot;Date&quot;; dot decimals and ISO dates whatever the locale; the
        cost lines follow after a blank line, as &quot;APR:,6.18946799508679&quot;
  json  an object with the inputs, &quot;emi&quot;, &quot;endDate&quot; and &quot;rows&quot;; amounts as
        JSON numbers, dates ISO, the totals row&apos;s number and date null; every
        row has &quot;payment&quot; (principal and interest) and &quot;charges&quot;; a plan adds
        &quot;extraPayment&quot; to every row and a &quot;plan&quot; object, a solve a &quot;solved&quot;
        object, the cost a &quot;cost&quot; object (rates in percent, unrounded); the
        inputs list every term given. With --flows: {&quot;cost&quot;: {&quot;apr&quot;: ...,
        &quot;aprc&quot;: ...}}
  pdf   a printable report: the inputs and terms, the EMI, the end date, the
        totals and the cost, a plan&apos;s summary beside the plain schedule, a
        chart of the balance and the cumulative interest, and the schedule
        over as many pages as it
        needs, on the paper of LC_PAPER, else /etc/papersize, else the
        language&apos;s. Written to standard output, which must not be a terminal
  xlsx  a spreadsheet file: the schedule with its amounts as numbers and its
        dates as dates, bold titles over a frozen header row and the totals
        row; a second sheet with the inputs, the EMI and a plan&apos;s summary,
        and for a plan a chart of its balance. Written to standard output,
        which must not be a terminal

Examples:
  marrowgate-schedule 200000 180 7.5 2024-01-31
  marrowgate-schedule --extra 500@12 --extra 100@1-60 200000 180 7.5 2024-01-31
  marrowgate-schedule --keep term --extra 10000@24 200000 180 7.5 2024-01-31
  marrowgate-schedule --emi 1125.75 100000 &apos;?&apos; 13.25 2024-01-31
  marrowgate-schedule --emi 1854.02 &apos;?&apos; 180 7.5 2024-01-31
  marrowgate-schedule --emi 1854.02 200000 180 &apos;?&apos; 2024-01-31
  marrowgate-schedule --format pdf --extra 500@12 200000 180 7.5 2024-01-31 &gt; plan.pdf
  marrowgate-schedule --format xlsx 200000 180 7.5 2024-01-31 &gt; schedule.xlsx
  marrowgate-schedule --compounding semiannual 500000 300 5.29 2024-06-01
  marrowgate-schedule --frequency biweekly --accelerated --compounding semiannual 500000 300 5.29 2024-06-01
  marrowgate-schedule --rate-change 7.25@61 --keep term 400000 360 6.125 2024-03-01
  marrowgate-schedule --daily-interest --day-count actual/365 --first-payment 2024-04-20 28500 60 6.9 2024-03-05
  marrowgate-schedule --interest-only 120 --fee 2500 350000 360 6.5 2024-01-15
  marrowgate-schedule --format csv --cost --loan fixed-30-year.mgloan
  marrowgate-schedule --compare fixed-30-year.mgloan adjustable-5-1.mgloan
  marrowgate-schedule --flows quote.csv
  marrowgate-schedule --format json --frequency monthly --flows - &lt; quote.csv

Exit status: 0 done; 1 the calculation failed, or a solve has no answer; 2
bad input or usage. The reason goes to standard error.</source>
        <translation>Gibt die Rate (EMI), das Enddatum und den Tilgungsplan eines Darlehens aus,
berechnet wie im Fenster von Marrowgate; plant Sondertilgungen neben diesem
Tilgungsplan und berechnet die eine unbekannte Eingabe. Mit den Konditionen
eines Kreditgebers (unten) bildet es das Darlehen so nach, wie der Kreditgeber
es schreibt, und nennt seine wahren Kosten.

PRINCIPAL, TERM und RATE (jährlich, in Prozent) werden wie die Eingabefelder
des Fensters gelesen, unter den Regionaleinstellungen (LC_ALL, LC_NUMERIC,
LC_TIME, LANG; das C-Locale liest sich wie US-Englisch), mit den Prüfungen und
Meldungen des Fensters. TERM ist die Zahl der Raten: Monate, sofern
--frequency nichts anderes sagt. START ist der Beginn des Darlehens,
geschrieben JJJJ-MM-TT (YYYY-MM-DD). Ein Argument, das sich als Zahl liest,
ist ein Wert, nie eine Option: -1.5, -100000 und (500) sind Werte. Nach „--“
ist jedes Argument ein Wert.

Sondertilgungen (--extra A@K oder A@K-L) ergeben einen Plan: jede Rate zahlt
Zinsen und Tilgung der EMI wie der Tilgungsplan, dann die Sondertilgung; eine
Sondertilgung, die den Rest deckt, zahlt das Darlehen ab. Mit --keep emi
bleibt die Rate, und das Darlehen endet früher; mit --keep term wird die Rate
nach jeder Sondertilgung neu berechnet, so dass das Darlehen pünktlich endet.
Ein Plan zeigt die Spalte &quot;Extra Pmt.&quot; und, gegenüber dem einfachen
Tilgungsplan, die ersparten Zinsen und Monate und das Enddatum des Plans.
Beträge müssen über 0 liegen, 1 &lt;= K &lt;= L &lt;= TERM, und der Darlehensbetrag
über 0.

Berechnen (--emi BETRAG, über 0, mit „?“ für eine Eingabe, in Anführungszeichen
als &apos;?&apos; geschrieben, damit die Shell es nicht als Dateinamenmuster liest):
  months     die wenigsten Monate, deren auf Cent gerundete EMI höchstens
             BETRAG ist
  principal  der größte Darlehensbetrag in ganzen Cent, dessen gerundete EMI
             höchstens BETRAG ist
  rate       der Jahreszinssatz, über 0 und bis 1000 %, dessen EMI BETRAG ist
Ist RATE 0, so ist die Rate PRINCIPAL / TERM, und auch die Monate und der
Darlehensbetrag lassen sich berechnen. Die Ausgabe ist die übliche für die
vervollständigten Eingaben, mit dem berechneten Wert. Berechnet wird nur ein
Darlehen ohne die Konditionen unten.

Konditionen eines Kreditgebers (das Darlehensmodell): --frequency,
--accelerated, --compounding, --first-payment, --day-count, --daily-interest,
--rate-change, --interest-only, --amortize-over, --balloon, --repayment,
--step, --payment, --round-up, --adjust-last, --fee, --financed-fee und
--charge. Rate k ist k Perioden nach START fällig (7, 14 oder 28 Tage, oder
1, 2, 3, 6 oder 12 Monate, wobei der Tag auf das Monatsende begrenzt wird);
semimonthly-Raten zweimal im Monat, 15 Tage auseinander. Der Zinssatz je
Rate ist (1 + j/C)^(C/P) - 1 für einen Zinssatz j, der C-mal im Jahr
verrechnet wird, bei P Raten im Jahr. Überzählige Tage vor der ersten
regulären Periode werden zum Nominalzins nach der Tageszählung berechnet,
und die gleichbleibende Rate wird aus der Restschuld danach ermittelt. Jede
Zeile rundet auf Cent wie das Rechenwerk; die letzte Zeile schließt mit 0
und zahlt die Restschuld, wo die Konditionen mehr oder weniger übrig lassen
als die gleichbleibende Rate (eine Schlussrate, eine feste Rate,
Tageszinsen, eine verschobene Laufzeit). Ein Zinssatz von 0 tilgt
PRINCIPAL / TERM. Eine Rate, die die Zinsen nicht mehr deckt, ist ein
Fehler, der die schuldige Option nennt; kein Darlehen läuft über 32767
Raten hinaus.

Die Kosten, berechnet aus den eigenen Zahlungsströmen des Darlehens mit allen
Gebühren und Entgelten: der US-APR (Regulation Z Appendix J, die
versicherungsmathematische Methode, als Einheitsperiode der Ratenabstand),
der EU-APRC (Richtlinie 2008/48/EG Anhang I: Jahre zu 12 gleichen Monaten
oder 52 Wochen, die übrigen Tage geteilt durch 365 oder 366), der
Effektivzins des Nominalzinses, die Gesamtkosten des Kredits, der zu
zahlende Gesamtbetrag und der finanzierte Betrag (der Darlehensbetrag
abzüglich der bei START gezahlten Gebühren). Sie erscheinen, sobald eine
Kondition, eine Gebühr oder ein Entgelt angegeben ist, oder mit --cost.

Ein Angebot prüfen (--flows FILE, „-“ für die Standardeingabe): je Zahlung
eine Zeile DATE,AMOUNT, mit Dezimalpunkt; was der Kreditnehmer erhält, ist
negativ, was er zahlt, positiv. --frequency nennt die Einheitsperiode; ohne
sie ist es der häufigste Abstand zwischen den Zahlungen, und bei einer
einzigen Zahlung ist die Laufzeit die Einheitsperiode. Gibt APR und APRC
aus.

Eine Darlehensdatei (--loan FILE, eine .mgloan-Datei, wie das Planungsfenster
sie speichert) enthält ein ganzes Darlehen als JSON: seine Eingaben, seine
Konditionen, die Sondertilgungen, die Regel, was bleibt, und die zu
berechnende Angabe. Die Ausgabe ist die, die dasselbe Darlehen als Argumente
ergibt. Eine Datei, die sich nicht lesen lässt, beschädigt ist, von einem
neueren Marrowgate stammt oder einen Schlüssel enthält, den diese Version
nicht kennt, ist eine falsche Eingabe.

--compare FILE FILE... stellt die Darlehen aus 2 bis 4 Darlehensdateien
nebeneinander: die Rate, das Enddatum, die Zinsen gesamt, die Gesamtkosten
des Kredits, APR, APRC und die Zahl der Raten, eine Spalte je Darlehen, den
besten Wert jeder Zeile markiert, danach die Eingaben und Konditionen, die
sich unterscheiden. Ein Darlehen, dessen Konditionen nicht passen, behält
seine Spalte mit dem Grund. Text, csv, json oder pdf (die Tabelle und ein
Diagramm der Restschulden auf einer Seite); eine Datei, die sich nicht lesen
lässt oder keine Darlehensdatei ist, ist eine falsche Eingabe.

Formate:
  text  die EMI, das Enddatum und der Tilgungsplan, ausgerichtet wie in einer
        gespeicherten Ergebnisdatei (Zellen aufgefüllt, durch Tabulatoren
        getrennt), in den Konventionen des Benutzers; ein Plan fügt
        &quot;Interest Saved:&quot;, &quot;Months Saved:&quot; und &quot;Plan End Date:&quot; an, eine
        Berechnung &quot;Solved Principal:&quot;, &quot;Solved Months:&quot; oder &quot;Solved Rate:&quot;,
        die Kosten &quot;APR:&quot;, &quot;APRC:&quot;, &quot;Effective Rate:&quot;,
        &quot;Total Cost of Credit:&quot;, &quot;Total Payable:&quot; und &quot;Amount Financed:&quot;;
        Konditionen eines Kreditgebers fügen die Spalten &quot;Payment&quot; und, wenn
        es welche gibt, &quot;Charges&quot; an
  csv   eine Kopfzeile und eine Zeile je Rate, die Summenzeile zuletzt mit
        leerem &quot;#&quot; und &quot;Date&quot;; Dezimalpunkt und ISO-Daten, gleich welches
        Locale; die Zeilen der Kosten folgen nach einer Leerzeile, in der
        Form &quot;APR:,6.18946799508679&quot;
  json  ein Objekt mit den Eingaben, &quot;emi&quot;, &quot;endDate&quot; und &quot;rows&quot;; Beträge als
        JSON-Zahlen, Daten nach ISO, Nummer und Datum der Summenzeile null;
        jede Zeile hat &quot;payment&quot; (Tilgung und Zinsen) und &quot;charges&quot;; ein Plan
        fügt jeder Zeile &quot;extraPayment&quot; und ein Objekt &quot;plan&quot; hinzu, eine
        Berechnung ein Objekt &quot;solved&quot;, die Kosten ein Objekt &quot;cost&quot;
        (Zinssätze in Prozent, ungerundet); die Eingaben nennen jede
        angegebene Kondition. Mit --flows: {&quot;cost&quot;: {&quot;apr&quot;: ...,
        &quot;aprc&quot;: ...}}
  pdf   ein druckbarer Bericht: die Eingaben und Konditionen, die EMI, das
        Enddatum, die Summen und die Kosten, die Übersicht eines Plans neben
        dem einfachen Tilgungsplan, ein Diagramm der Restschuld und der
        kumulierten Zinsen, und der Tilgungsplan auf so vielen Seiten wie
        nötig, auf dem Papier von LC_PAPER, sonst /etc/papersize, sonst dem
        der Sprache. Geht auf die Standardausgabe, die kein Terminal sein darf
  xlsx  eine Tabellendatei: der Tilgungsplan mit Beträgen als Zahlen und
        Daten als Datum, fette Spaltentitel über einer fixierten Kopfzeile und
        die Summenzeile; ein zweites Blatt mit den Eingaben, der EMI und der
        Übersicht eines Plans, und für einen Plan ein Diagramm seiner
        Restschuld. Geht auf die Standardausgabe, die kein Terminal sein darf

Beispiele:
  marrowgate-schedule 200000 180 7.5 2024-01-31
  marrowgate-schedule --extra 500@12 --extra 100@1-60 200000 180 7.5 2024-01-31
  marrowgate-schedule --keep term --extra 10000@24 200000 180 7.5 2024-01-31
  marrowgate-schedule --emi 1125.75 100000 &apos;?&apos; 13.25 2024-01-31
  marrowgate-schedule --emi 1854.02 &apos;?&apos; 180 7.5 2024-01-31
  marrowgate-schedule --emi 1854.02 200000 180 &apos;?&apos; 2024-01-31
  marrowgate-schedule --format pdf --extra 500@12 200000 180 7.5 2024-01-31 &gt; plan.pdf
  marrowgate-schedule --format xlsx 200000 180 7.5 2024-01-31 &gt; schedule.xlsx
  marrowgate-schedule --compounding semiannual 500000 300 5.29 2024-06-01
  marrowgate-schedule --frequency biweekly --accelerated --compounding semiannual 500000 300 5.29 2024-06-01
  marrowgate-schedule --rate-change 7.25@61 --keep term 400000 360 6.125 2024-03-01
  marrowgate-schedule --daily-interest --day-count actual/365 --first-payment 2024-04-20 28500 60 6.9 2024-03-05
  marrowgate-schedule --interest-only 120 --fee 2500 350000 360 6.5 2024-01-15
  marrowgate-schedule --format csv --cost --loan fixed-30-year.mgloan
  marrowgate-schedule --compare fixed-30-year.mgloan adjustable-5-1.mgloan
  marrowgate-schedule --flows quote.csv
  marrowgate-schedule --format json --frequency monthly --flows - &lt; quote.csv

Rückgabewert: 0 erledigt; 1 die Berechnung schlug fehl, oder eine Berechnung
hat keine Lösung; 2 falsche Eingabe oder falscher Aufruf. Der Grund steht in
der Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>--compare prints text, csv, json or pdf, not xlsx.</source>
        <translation>--compare gibt text, csv, json oder pdf aus, nicht xlsx.</translation>
    </message>
</context>
<context>
    <name>mg::input_rules</name>
    <message>
        <source>You forgot to input principal amount.</source>
        <translation>Sie haben vergessen, den Darlehensbetrag einzugeben.</translation>
    </message>
    <message>
        <source>You forgot to input tenure months.</source>
        <translation>Sie haben vergessen, die Laufzeit in Monaten einzugeben.</translation>
    </message>
    <message>
        <source>You forgot to input interest rate.</source>
        <translation>Sie haben vergessen, den Zinssatz einzugeben.</translation>
    </message>
    <message>
        <source>Principal amount must be numeric entry.</source>
        <translation>Der Darlehensbetrag muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Tenure months must be numeric entry.</source>
        <translation>Die Laufzeit in Monaten muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Interest rate must be numeric entry.</source>
        <translation>Der Zinssatz muss eine Zahl sein.</translation>
    </message>
</context>
<context>
    <name>mg::main_window::ResultsMenu</name>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Save As PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Save As Spreadsheet File…</source>
        <translation>Als Tabellendatei speichern…</translation>
    </message>
    <message>
        <source>Plan Extra Payments…</source>
        <translation>Sondertilgungen planen…</translation>
    </message>
    <message>
        <source>About Marrowgate</source>
        <translation>Über Marrowgate</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Print Preview - Marrowgate</source>
        <translation>Druckvorschau - Marrowgate</translation>
    </message>
    <message>
        <source>Loan Schedule.pdf</source>
        <translation>Tilgungsplan.pdf</translation>
    </message>
    <message>
        <source>Loan Schedule.xlsx</source>
        <translation>Tilgungsplan.xlsx</translation>
    </message>
</context>
<context>
    <name>mg::planner</name>
    <message>
        <source>Extra payment &quot;%1&quot;</source>
        <translation>Sondertilgung „%1“</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 must be written AMOUNT@K or AMOUNT@K-L.</source>
        <translation>%1 muss als BETRAG@K oder BETRAG@K-L geschrieben werden.</translation>
    </message>
    <message>
        <source>the amount must be numeric entry.</source>
        <translation>der Betrag muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>the amount is too large.</source>
        <translation>der Betrag ist zu groß.</translation>
    </message>
    <message>
        <source>the amount must be more than 0.</source>
        <translation>der Betrag muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>instalments are counted from 1.</source>
        <translation>die Raten werden ab 1 gezählt.</translation>
    </message>
    <message>
        <source>its first instalment comes after its last.</source>
        <translation>ihre erste Rate liegt nach ihrer letzten.</translation>
    </message>
    <message>
        <source>the amount must be more than 0, in whole cents.</source>
        <translation>der Betrag muss größer als 0 sein, in ganzen Cent.</translation>
    </message>
    <message>
        <source>the loan has no instalments.</source>
        <translation>das Darlehen hat keine Raten.</translation>
    </message>
    <message>
        <source>the loan has only %1 instalments.</source>
        <translation>das Darlehen hat nur %1 Raten.</translation>
    </message>
    <message>
        <source>extra payments need a principal amount above 0.</source>
        <translation>Sondertilgungen brauchen einen Darlehensbetrag über 0.</translation>
    </message>
    <message>
        <source>beyond reckoning</source>
        <translation>nicht mehr berechenbar</translation>
    </message>
    <message>
        <source>An instalment of %1 never repays the loan within %2 months: the first month&apos;s interest alone is %3.</source>
        <translation>Eine Rate von %1 tilgt das Darlehen nie innerhalb von %2 Monaten: allein die Zinsen des ersten Monats betragen %3.</translation>
    </message>
    <message>
        <source>No principal amount gives an instalment of %1 over %2 months at %3 %.</source>
        <translation>Kein Darlehensbetrag ergibt eine Rate von %1 über %2 Monate bei %3 %.</translation>
    </message>
    <message>
        <source>An instalment of %1 over %2 months repays no more than the principal of %3: no interest rate gives it.</source>
        <translation>Eine Rate von %1 über %2 Monate zahlt nicht mehr als den Darlehensbetrag von %3 zurück: kein Zinssatz ergibt sie.</translation>
    </message>
    <message>
        <source>No interest rate up to %1 % gives an instalment of %2 over %3 months.</source>
        <translation>Kein Zinssatz bis %1 % ergibt eine Rate von %2 über %3 Monate.</translation>
    </message>
    <message>
        <source> line %1</source>
        <translation> Zeile %1</translation>
    </message>
    <message>
        <source>more than %1 lines.</source>
        <translation>mehr als %1 Zeilen.</translation>
    </message>
    <message>
        <source>write each flow DATE,AMOUNT (&quot;%1&quot;).</source>
        <translation>jede Zahlung als DATE,AMOUNT schreiben („%1“).</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; must be written YYYY-MM-DD.</source>
        <translation>das Datum „%1“ muss als JJJJ-MM-TT (YYYY-MM-DD) geschrieben werden.</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; must be a number with a dot for decimals.</source>
        <translation>der Betrag „%1“ muss eine Zahl mit Dezimalpunkt sein.</translation>
    </message>
    <message>
        <source>no flow is negative: a loan needs what the borrower receives, as a negative amount.</source>
        <translation>keine Zahlung ist negativ: ein Darlehen braucht, was der Kreditnehmer erhält, als negativen Betrag.</translation>
    </message>
    <message>
        <source>a payment falls before the first drawdown.</source>
        <translation>eine Zahlung liegt vor der ersten Auszahlung.</translation>
    </message>
    <message>
        <source>no payment falls after the first drawdown.</source>
        <translation>keine Zahlung liegt nach der ersten Auszahlung.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The principal amount must be above 0.</source>
        <translation>Der Darlehensbetrag muss über 0 liegen.</translation>
    </message>
    <message>
        <source>The interest rate must be a number.</source>
        <translation>Der Zinssatz muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>The start date must be a day between the years 100 and 9999.</source>
        <translation>Der Beginn des Darlehens muss ein Tag zwischen den Jahren 100 und 9999 sein.</translation>
    </message>
    <message>
        <source>The term must be from 1 to %1 instalments.</source>
        <translation>Die Laufzeit muss 1 bis %1 Raten betragen.</translation>
    </message>
    <message>
        <source>A term of &quot;?&quot; needs --payment AMOUNT or --repayment linear:AMOUNT: the loan then runs until it is repaid.</source>
        <translation>Eine Laufzeit „?“ braucht --payment BETRAG oder --repayment linear:BETRAG: das Darlehen läuft dann, bis es getilgt ist.</translation>
    </message>
    <message>
        <source>only weekly or biweekly payments are accelerated, not %1 ones.</source>
        <translation>beschleunigt werden nur Raten weekly oder biweekly, nicht %1.</translation>
    </message>
    <message>
        <source>the term is the months of the monthly instalment that is divided: it cannot be &quot;?&quot;.</source>
        <translation>die Laufzeit nennt die Monate der Monatsrate, die geteilt wird: sie kann nicht „?“ sein.</translation>
    </message>
    <message>
        <source>the first instalment must fall after START (%1), not on %2.</source>
        <translation>die erste Rate muss nach START (%1) fällig sein, nicht am %2.</translation>
    </message>
    <message>
        <source>cannot be used together with %1.</source>
        <translation>kann nicht zusammen mit %1 verwendet werden.</translation>
    </message>
    <message>
        <source>the amount must not be negative (%1).</source>
        <translation>der Betrag darf nicht negativ sein (%1).</translation>
    </message>
    <message>
        <source>the amount must be above 0 (%1).</source>
        <translation>der Betrag muss über 0 liegen (%1).</translation>
    </message>
    <message>
        <source>the balloon (%1) must be less than what is owed (%2).</source>
        <translation>die Schlussrate (%1) muss kleiner sein als die Schuld (%2).</translation>
    </message>
    <message>
        <source>a step of %1 % never repays the loan: the instalments must stay above 0, so the step must be above -100 %.</source>
        <translation>eine jährliche Änderung der Rate um %1 % tilgt das Darlehen nie: die Raten müssen über 0 bleiben, also muss die Änderung über -100 % liegen.</translation>
    </message>
    <message>
        <source>the rate must be a number.</source>
        <translation>der Zinssatz muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>no loan has more than %1 instalments.</source>
        <translation>kein Darlehen hat mehr als %1 Raten.</translation>
    </message>
    <message>
        <source>instalments are counted from 1 (%1).</source>
        <translation>die Raten werden ab 1 gezählt (%1).</translation>
    </message>
    <message>
        <source>instalment %1 is beyond the term: %2</source>
        <translation>Rate %1 liegt nach dem Ende der Laufzeit: %2</translation>
    </message>
    <message>
        <source>two rates change at instalment %1.</source>
        <translation>zwei Zinsänderungen fallen auf Rate %1.</translation>
    </message>
    <message>
        <source>the changes must be in instalment order.</source>
        <translation>die Änderungen müssen nach Raten geordnet sein.</translation>
    </message>
    <message>
        <source>its first instalment (%1) comes after its last (%2).</source>
        <translation>seine erste Rate (%1) liegt nach seiner letzten (%2).</translation>
    </message>
    <message>
        <source>every S-th instalment needs S of 1 or more.</source>
        <translation>jede S-te Rate braucht ein S von 1 oder mehr.</translation>
    </message>
    <message>
        <source>an extra must be above 0, in whole cents, from K to L with K &lt;= L.</source>
        <translation>eine Sondertilgung muss über 0 liegen, in ganzen Cent, von K bis L mit K &lt;= L.</translation>
    </message>
    <message>
        <source>the interest-only instalments cannot be fewer than 0.</source>
        <translation>die tilgungsfreien Raten können nicht weniger als 0 sein.</translation>
    </message>
    <message>
        <source>needs a term, not &quot;?&quot;.</source>
        <translation>braucht eine Laufzeit, nicht „?“.</translation>
    </message>
    <message>
        <source>%1 interest-only instalments are beyond the term: %2</source>
        <translation>%1 tilgungsfreie Raten reichen über die Laufzeit hinaus: %2</translation>
    </message>
    <message>
        <source>the instalments to amortise over (%1) must be more than the term (%2) and at most %3.</source>
        <translation>die Raten der Tilgungsdauer (%1) müssen mehr als die Laufzeit (%2) und höchstens %3 sein.</translation>
    </message>
    <message>
        <source>the instalment of %1 no longer covers the interest of %2, so the loan would never be repaid.</source>
        <translation>die Rate von %1 deckt die Zinsen von %2 nicht mehr, so dass das Darlehen nie getilgt würde.</translation>
    </message>
    <message>
        <source>--rate-change %1@%2: from instalment %2 %3</source>
        <translation>--rate-change %1@%2: ab Rate %2: %3</translation>
    </message>
    <message>
        <source>%1: from instalment %2 %3</source>
        <translation>%1: ab Rate %2: %3</translation>
    </message>
    <message>
        <source>the loan is not repaid within %1 instalments.</source>
        <translation>das Darlehen wird nicht innerhalb von %1 Raten getilgt.</translation>
    </message>
    <message>
        <source>an instalment count must be a whole number from 0 to %1.</source>
        <translation>eine Ratenzahl muss eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>use %1.</source>
        <translation>%1 verwenden.</translation>
    </message>
    <message>
        <source>write the date YYYY-MM-DD.</source>
        <translation>das Datum als JJJJ-MM-TT (YYYY-MM-DD) schreiben.</translation>
    </message>
    <message>
        <source>write it RATE@K.</source>
        <translation>als ZINSSATZ@K schreiben.</translation>
    </message>
    <message>
        <source>the rate must be numeric entry.</source>
        <translation>der Zinssatz muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>use emi or term.</source>
        <translation>emi oder term verwenden.</translation>
    </message>
    <message>
        <source>use annuity, linear or linear:AMOUNT.</source>
        <translation>annuity, linear oder linear:BETRAG verwenden.</translation>
    </message>
    <message>
        <source>the unit must be above 0.</source>
        <translation>die Einheit muss über 0 liegen.</translation>
    </message>
    <message>
        <source>instalments are counted from 1; without @K the fee falls at START.</source>
        <translation>die Raten werden ab 1 gezählt; ohne @K fällt die Gebühr bei START an.</translation>
    </message>
    <message>
        <source>write it AMOUNT@K-L or AMOUNT@K-L/S.</source>
        <translation>als BETRAG@K-L oder BETRAG@K-L/S schreiben.</translation>
    </message>
    <message>
        <source>no rate balances the payments with the credit</source>
        <translation>kein Zinssatz gleicht die Zahlungen mit dem Kredit aus</translation>
    </message>
    <message>
        <source>the computation of the rate did not converge</source>
        <translation>die Berechnung des Zinssatzes konvergierte nicht</translation>
    </message>
    <message>
        <source>%1 is not a finite number.</source>
        <translation>%1 ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>%1 is not a day in the years 100 to 9999.</source>
        <translation>%1 ist kein Tag in den Jahren 100 bis 9999.</translation>
    </message>
    <message>
        <source>%1: cannot read it (%2).</source>
        <translation>%1: nicht lesbar (%2).</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3.</source>
        <translation>%1 muss %2 sein, nicht %3.</translation>
    </message>
    <message>
        <source>%1 must be a number of at most %2 in magnitude, not %3.</source>
        <translation>%1 muss eine Zahl vom Betrag höchstens %2 sein, nicht %3.</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht %4.</translation>
    </message>
    <message>
        <source>%1 is %2: write the day YYYY-MM-DD, in the years 100 to 9999.</source>
        <translation>%1 ist %2: den Tag als JJJJ-MM-TT (YYYY-MM-DD) schreiben, in den Jahren 100 bis 9999.</translation>
    </message>
    <message>
        <source>%1 is %2: use %3.</source>
        <translation>%1 ist %2: %3 verwenden.</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than the %3 a loan file may hold.</source>
        <translation>%1 hat %2 Einträge, mehr als die %3, die eine Darlehensdatei haben darf.</translation>
    </message>
    <message>
        <source>%1 is not a key of a loan file of version %2.</source>
        <translation>%1 ist kein Schlüssel einer Darlehensdatei der Version %2.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>%1 is only for the repayment &quot;linear&quot;.</source>
        <translation>%1 gilt nur für die Tilgung „linear“.</translation>
    </message>
    <message>
        <source>%1 must not be below 0, not %2.</source>
        <translation>%1 darf nicht unter 0 liegen, nicht %2.</translation>
    </message>
    <message>
        <source>It is not a Marrowgate loan file: it has no &quot;format&quot;.</source>
        <translation>Sie ist keine Darlehensdatei von Marrowgate: sie hat kein „format“.</translation>
    </message>
    <message>
        <source>It is not a Marrowgate loan file: its &quot;format&quot; is %1, not %2.</source>
        <translation>Sie ist keine Darlehensdatei von Marrowgate: ihr „format“ ist %1, nicht %2.</translation>
    </message>
    <message>
        <source>It was made by a newer Marrowgate: it is a loan file of version %1, and this Marrowgate reads version %2. Open it with a newer Marrowgate.</source>
        <translation>Sie stammt von einem neueren Marrowgate: sie ist eine Darlehensdatei der Version %1, und dieses Marrowgate liest Version %2. Öffnen Sie sie mit einem neueren Marrowgate.</translation>
    </message>
    <message>
        <source>It is larger than a loan file can be (%1 bytes at most).</source>
        <translation>Sie ist größer, als eine Darlehensdatei sein kann (höchstens %1 Byte).</translation>
    </message>
    <message>
        <source>It is not a loan file: it is not JSON (%1 at byte %2).</source>
        <translation>Sie ist keine Darlehensdatei: sie ist kein JSON (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>It is not a loan file: it holds no JSON object.</source>
        <translation>Sie ist keine Darlehensdatei: sie enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>A solve works on a monthly loan without other terms: with these terms give the instalment as a fixed payment and leave the term open.</source>
        <translation>Eine Berechnung ist nur für ein Darlehen mit Monatsraten ohne weitere Konditionen möglich: bei diesen Konditionen geben Sie die Rate als feste Zahlung an und lassen die Laufzeit offen.</translation>
    </message>
    <message>
        <source>A solve needs a term of 1 to %1 instalments.</source>
        <translation>Eine Berechnung braucht eine Laufzeit von 1 bis %1 Raten.</translation>
    </message>
</context>
<context>
    <name>mg::planner_window</name>
    <message>
        <source>You forgot to input the instalment.</source>
        <translation>Sie haben vergessen, die Rate einzugeben.</translation>
    </message>
    <message>
        <source>Instalment must be numeric entry.</source>
        <translation>Die Rate muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>%1 must be more than 0.</source>
        <translation>%1 muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>Tenure months must be from 1 to %1.</source>
        <translation>Die Laufzeit in Monaten muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>Principal amount</source>
        <translation>Der Darlehensbetrag</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Der Zinssatz</translation>
    </message>
    <message>
        <source>Instalment</source>
        <translation>Die Rate</translation>
    </message>
    <message>
        <source>An instalment of %1 repays no principal over %2 months.</source>
        <translation>Eine Rate von %1 tilgt über %2 Monate nichts vom Darlehensbetrag.</translation>
    </message>
</context>
<context>
    <name>mg::planner_window::ChartView</name>
    <message>
        <source>Instalment %1</source>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>mg::planner_window::CompareWindow</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>Der Vergleich konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Loans Compared.pdf</source>
        <translation>Darlehen im Vergleich.pdf</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>The comparison could not be saved as a PDF.</source>
        <translation>Der Vergleich konnte nicht als PDF gespeichert werden.</translation>
    </message>
    <message>
        <source>The comparison was copied.</source>
        <translation>Der Vergleich wurde kopiert.</translation>
    </message>
    <message>
        <source>The comparison could not be copied.</source>
        <translation>Der Vergleich konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Compare Loans - Marrowgate</source>
        <translation>Darlehen vergleichen - Marrowgate</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Edit in Planner</source>
        <translation>Im Planer &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Loans compared</source>
        <translation>Verglichene Darlehen</translation>
    </message>
    <message>
        <source>A column for each loan and a row for each figure; the best figure of a row is bold and starred, and the inputs that differ between the loans are bold rows below the figures.</source>
        <translation>Eine Spalte je Darlehen und eine Zeile je Wert; der beste Wert einer Zeile ist fett und mit einem Stern markiert, und die Eingaben, in denen sich die Darlehen unterscheiden, stehen als fette Zeilen unter den Werten.</translation>
    </message>
    <message>
        <source>Balances compared</source>
        <translation>Restschulden im Vergleich</translation>
    </message>
    <message>
        <source>The balance of each loan over time, on one axis of dates, each loan in a colour and dash of its own.</source>
        <translation>Die Restschuld jedes Darlehens über die Zeit, auf einer gemeinsamen Datumsachse, jedes Darlehen in eigener Farbe und Strichart.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>What the last command did or why it was refused.</source>
        <translation>Was der letzte Befehl getan hat oder warum er abgelehnt wurde.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Adds a copy of the current loan to compare.</source>
        <translation>Fügt eine Kopie des aktuellen Darlehens zum Vergleich hinzu.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Takes the current loan out of the comparison.</source>
        <translation>Nimmt das aktuelle Darlehen aus dem Vergleich.</translation>
    </message>
    <message>
        <source>Edit in Planner</source>
        <translation>Im Planer bearbeiten</translation>
    </message>
    <message>
        <source>Opens the current loan in the loan planner.</source>
        <translation>Öffnet das aktuelle Darlehen im Darlehensplaner.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Shows the comparison in the print preview.</source>
        <translation>Zeigt den Vergleich in der Druckvorschau.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Saves the comparison as a PDF file.</source>
        <translation>Speichert den Vergleich als PDF-Datei.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the comparison as aligned text.</source>
        <translation>Kopiert den Vergleich als ausgerichteten Text.</translation>
    </message>
    <message>
        <source>Closes the comparison.</source>
        <translation>Schließt den Vergleich.</translation>
    </message>
    <message>
        <source>A comparison holds at most %1 loans; the others were left out.</source>
        <translation>Ein Vergleich umfasst höchstens %1 Darlehen; die übrigen wurden weggelassen.</translation>
    </message>
    <message>
        <source>A comparison holds at most %1 loans: remove one to add another.</source>
        <translation>Ein Vergleich umfasst höchstens %1 Darlehen: entfernen Sie eines, um ein weiteres hinzuzufügen.</translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation>Darlehen %1</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>Add Loan File</source>
        <translation>Darlehensdatei hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Loan File…</source>
        <translation>Darlehensdatei &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>Save as PD&amp;F…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Adds the loan of a loan file to compare.</source>
        <translation>Fügt das Darlehen einer Darlehensdatei zum Vergleich hinzu.</translation>
    </message>
</context>
<context>
    <name>mg::planner_window::ComparisonModel</name>
    <message>
        <source>Not the same in every loan: %1</source>
        <translation>Nicht in allen Darlehen gleich: %1</translation>
    </message>
    <message>
        <source>%1 could not be worked out: %2</source>
        <translation>%1 ließ sich nicht berechnen: %2</translation>
    </message>
    <message>
        <source>The best figure of the loans compared: %1</source>
        <translation>Der beste Wert der verglichenen Darlehen: %1</translation>
    </message>
</context>
<context>
    <name>mg::planner_window::ExtrasModel</name>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>First Month</source>
        <translation>Erster Monat</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Empty: the extra is paid at the first month only</source>
        <translation>Leer: die Sondertilgung wird nur im ersten Monat gezahlt</translation>
    </message>
</context>
<context>
    <name>mg::planner_window::PlannerWindow</name>
    <message>
        <source>%1, extra payment %2</source>
        <translation>%1, Sondertilgung %2</translation>
    </message>
    <message>
        <source>Type the entry; the plan follows as you type</source>
        <translation>Geben Sie den Wert ein; der Plan folgt beim Tippen</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>E&amp;xtra payments on top of the instalments:</source>
        <translation>&amp;Sondertilgungen zusätzlich zu den Raten:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Shorter term (the instalment sta&amp;ys)</source>
        <translation>Kürzere L&amp;aufzeit (die Rate bleibt)</translation>
    </message>
    <message>
        <source>&amp;Lower instalment (the term stays)</source>
        <translation>Niedrigere Rate (die &amp;Laufzeit bleibt)</translation>
    </message>
    <message>
        <source>The planner&apos;s choices will not be remembered.</source>
        <translation>Die Einstellungen des Planers werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>The plan could not be printed.</source>
        <translation>Der Plan konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Loan Plan.pdf</source>
        <translation>Darlehensplan.pdf</translation>
    </message>
    <message>
        <source>The plan could not be saved as a PDF.</source>
        <translation>Der Plan konnte nicht als PDF gespeichert werden.</translation>
    </message>
    <message>
        <source>Loan Plan.xlsx</source>
        <translation>Darlehensplan.xlsx</translation>
    </message>
    <message>
        <source>The plan could not be saved as a spreadsheet file.</source>
        <translation>Der Plan konnte nicht als Tabellendatei gespeichert werden.</translation>
    </message>
    <message>
        <source>The plan could not be copied.</source>
        <translation>Der Plan konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The results are those of the last entries that could be used.</source>
        <translation>Die Ergebnisse sind die der letzten verwendbaren Eingaben.</translation>
    </message>
    <message>
        <source>Not recalculated: an entry marked in red cannot be used.</source>
        <translation>Nicht neu berechnet: eine rot markierte Eingabe ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>Not recalculated: the loan cannot be calculated with these entries (%1).</source>
        <translation>Nicht neu berechnet: mit diesen Eingaben lässt sich das Darlehen nicht berechnen (%1).</translation>
    </message>
    <message>
        <source>The plan cannot be calculated with these entries (%1).</source>
        <translation>Mit diesen Eingaben lässt sich der Plan nicht berechnen (%1).</translation>
    </message>
    <message>
        <source>Solved: %1 months to pay.</source>
        <translation>Berechnet: %1 Monate Laufzeit.</translation>
    </message>
    <message>
        <source>Solved: a principal amount of %1.</source>
        <translation>Berechnet: ein Darlehensbetrag von %1.</translation>
    </message>
    <message>
        <source>Solved: an interest rate of %1 %.</source>
        <translation>Berechnet: ein Zinssatz von %1 %.</translation>
    </message>
    <message>
        <source>Loan Planner - Marrowgate</source>
        <translation>Darlehensplaner - Marrowgate</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Principal amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>&amp;Principal amount:</source>
        <translation>&amp;Darlehensbetrag:</translation>
    </message>
    <message>
        <source>&amp;Months to pay:</source>
        <translation>Laufzeit in &amp;Monaten:</translation>
    </message>
    <message>
        <source>Interest &amp;rate:</source>
        <translation>&amp;Zinssatz:</translation>
    </message>
    <message>
        <source>Start dat&amp;e:</source>
        <translation>Sta&amp;rtdatum:</translation>
    </message>
    <message>
        <source>S&amp;olve for:</source>
        <translation>Berechnen &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Instalment to solve from:</source>
        <translation>Gewünschte Rat&amp;e:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>EMI</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gezahlt gesamt</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Ersparte Zinsen</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Ersparte Monate</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The figure of the schedule without extra payments</source>
        <translation>Der Wert des Tilgungsplans ohne Sondertilgungen</translation>
    </message>
    <message>
        <source>The figure of the plan with the extra payments</source>
        <translation>Der Wert des Plans mit den Sondertilgungen</translation>
    </message>
    <message>
        <source>Balance and interest c&amp;hart:</source>
        <translation>Dia&amp;gramm von Restschuld und Zinsen:</translation>
    </message>
    <message>
        <source>Point at the chart, or use the arrow keys in it, to read a value.</source>
        <translation>Zeigen Sie auf das Diagramm oder benutzen Sie darin die Pfeiltasten, um einen Wert abzulesen.</translation>
    </message>
    <message>
        <source>The plan&apos;s sched&amp;ule:</source>
        <translation>&amp;Tilgungsplan des Plans:</translation>
    </message>
    <message>
        <source>Pri&amp;nt…</source>
        <translation>Dr&amp;ucken…</translation>
    </message>
    <message>
        <source>Save As PD&amp;F…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Save As Spreadshee&amp;t File…</source>
        <translation>Als Tabellendatei spei&amp;chern…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>The amount borrowed</source>
        <translation>Der geliehene Betrag</translation>
    </message>
    <message>
        <source>Months to pay</source>
        <translation>Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>The number of monthly instalments</source>
        <translation>Die Zahl der Monatsraten</translation>
    </message>
    <message>
        <source>The annual interest rate in percent</source>
        <translation>Der Jahreszinssatz in Prozent</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>The first instalment falls one month later</source>
        <translation>Die erste Rate ist einen Monat später fällig</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Berechnen nach</translation>
    </message>
    <message>
        <source>The input calculated from the instalment instead of typed</source>
        <translation>Die Eingabe, die aus der Rate berechnet statt eingegeben wird</translation>
    </message>
    <message>
        <source>Instalment to solve from</source>
        <translation>Gewünschte Rate</translation>
    </message>
    <message>
        <source>The monthly instalment the solved input should give</source>
        <translation>Die Monatsrate, die die berechnete Eingabe ergeben soll</translation>
    </message>
    <message>
        <source>One row per extra payment: the amount, the first month and the last month it is paid in</source>
        <translation>Eine Zeile je Sondertilgung: der Betrag, der erste und der letzte Monat, in dem sie gezahlt wird</translation>
    </message>
    <message>
        <source>Add extra payment</source>
        <translation>Sondertilgung hinzufügen</translation>
    </message>
    <message>
        <source>Adds a row to the extra payments</source>
        <translation>Fügt den Sondertilgungen eine Zeile hinzu</translation>
    </message>
    <message>
        <source>Edit extra payment</source>
        <translation>Sondertilgung bearbeiten</translation>
    </message>
    <message>
        <source>Edits the chosen cell of the extra payments</source>
        <translation>Bearbeitet die gewählte Zelle der Sondertilgungen</translation>
    </message>
    <message>
        <source>Remove extra payment</source>
        <translation>Sondertilgung entfernen</translation>
    </message>
    <message>
        <source>Shorter term</source>
        <translation>Kürzere Laufzeit</translation>
    </message>
    <message>
        <source>The instalment stays and the loan ends sooner after an extra payment</source>
        <translation>Die Rate bleibt, und das Darlehen endet nach einer Sondertilgung früher</translation>
    </message>
    <message>
        <source>Lower instalment</source>
        <translation>Niedrigere Rate</translation>
    </message>
    <message>
        <source>The term stays and the instalment is recalculated after an extra payment</source>
        <translation>Die Laufzeit bleibt, und die Rate wird nach einer Sondertilgung neu berechnet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>What the results were calculated from</source>
        <translation>Woraus die Ergebnisse berechnet wurden</translation>
    </message>
    <message>
        <source>Balance and interest chart</source>
        <translation>Diagramm von Restschuld und Zinsen</translation>
    </message>
    <message>
        <source>The balance and the interest paid so far, of the schedule and of the plan; the arrow keys read the values</source>
        <translation>Die Restschuld und die bisher gezahlten Zinsen, des Tilgungsplans und des Plans; die Pfeiltasten lesen die Werte ab</translation>
    </message>
    <message>
        <source>Chart reading</source>
        <translation>Diagrammwert</translation>
    </message>
    <message>
        <source>The value marked in the chart</source>
        <translation>Der im Diagramm markierte Wert</translation>
    </message>
    <message>
        <source>Plan schedule</source>
        <translation>Tilgungsplan des Plans</translation>
    </message>
    <message>
        <source>One row per instalment of the plan and a totals row</source>
        <translation>Eine Zeile je Rate des Plans und eine Summenzeile</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Shows the plan&apos;s report in a print preview (Ctrl+P)</source>
        <translation>Zeigt den Bericht des Plans in einer Druckvorschau (Strg+P)</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Saves the plan&apos;s report as a PDF file</source>
        <translation>Speichert den Bericht des Plans als PDF-Datei</translation>
    </message>
    <message>
        <source>Save As Spreadsheet File</source>
        <translation>Als Tabellendatei speichern</translation>
    </message>
    <message>
        <source>Saves the plan, its summary and a chart of its balance as an .xlsx file</source>
        <translation>Speichert den Plan, seine Übersicht und ein Diagramm seiner Restschuld als .xlsx-Datei</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the plan as aligned text</source>
        <translation>Kopiert den Plan als ausgerichteten Text</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the planner (Escape)</source>
        <translation>Schließt den Planer (Esc)</translation>
    </message>
    <message>
        <source>About Marrowgate</source>
        <translation>Über Marrowgate</translation>
    </message>
    <message>
        <source>Shows the version, the licence and the home page</source>
        <translation>Zeigt die Version, die Lizenz und die Homepage</translation>
    </message>
    <message>
        <source>Instalment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>Why the entry cannot be used</source>
        <translation>Warum die Eingabe nicht verwendbar ist</translation>
    </message>
    <message>
        <source>Extra payments problem</source>
        <translation>Problem: Sondertilgungen</translation>
    </message>
    <message>
        <source>Why an extra payment cannot be used</source>
        <translation>Warum eine Sondertilgung nicht verwendbar ist</translation>
    </message>
    <message>
        <source>1 extra payment is set aside (marked in red): the plan leaves it out.</source>
        <translation>1 Sondertilgung ist zurückgestellt (rot markiert): der Plan lässt sie weg.</translation>
    </message>
    <message>
        <source>%1 extra payments are set aside (marked in red): the plan leaves them out.</source>
        <translation>%1 Sondertilgungen sind zurückgestellt (rot markiert): der Plan lässt sie weg.</translation>
    </message>
    <message>
        <source>Use in Main &amp;Window</source>
        <translation>Im Hauptfenster &amp;verwenden</translation>
    </message>
    <message>
        <source>Removes the chosen extra payment; Ctrl+Z puts it back</source>
        <translation>Entfernt die gewählte Sondertilgung; Strg+Z holt sie zurück</translation>
    </message>
    <message>
        <source>Removed extra payment</source>
        <translation>Entfernte Sondertilgung</translation>
    </message>
    <message>
        <source>The extra payment removed last</source>
        <translation>Die zuletzt entfernte Sondertilgung</translation>
    </message>
    <message>
        <source>Use in Main Window</source>
        <translation>Im Hauptfenster verwenden</translation>
    </message>
    <message>
        <source>Puts this loan into the main window&apos;s inputs, as if typed there</source>
        <translation>Übernimmt dieses Darlehen in die Eingaben des Hauptfensters, als wäre es dort eingegeben</translation>
    </message>
    <message>
        <source>Nominal rate</source>
        <translation>Nominalzins</translation>
    </message>
    <message>
        <source>The annual rate the loan is written at, before fees and compounding</source>
        <translation>Der Jahreszins, zu dem das Darlehen vereinbart ist, vor Gebühren und Zinseszins</translation>
    </message>
    <message>
        <source>APR (US)</source>
        <translation>APR (USA)</translation>
    </message>
    <message>
        <source>The US annual percentage rate: the yearly rate at which the payments repay what was lent, with the fees counted as cost</source>
        <translation>Der US-Jahreszins (APR): der jährliche Satz, zu dem die Zahlungen das Geliehene zurückzahlen, die Gebühren als Kosten gerechnet</translation>
    </message>
    <message>
        <source>APRC (EU)</source>
        <translation>Effektiver Jahreszins (EU)</translation>
    </message>
    <message>
        <source>The EU annual percentage rate of charge: the effective yearly rate of all the payments and charges against what was lent</source>
        <translation>Der effektive Jahreszins der EU: der effektive jährliche Satz aller Zahlungen und Kosten gegenüber dem Geliehenen</translation>
    </message>
    <message>
        <source>Total cost of credit</source>
        <translation>Gesamtkosten des Kredits</translation>
    </message>
    <message>
        <source>Everything paid beyond what was lent: interest, fees and charges</source>
        <translation>Alles, was über das Geliehene hinaus gezahlt wird: Zinsen, Gebühren und Kosten</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Finanzierter Betrag</translation>
    </message>
    <message>
        <source>What was lent less the charges paid at the start</source>
        <translation>Das Geliehene abzüglich der zu Beginn gezahlten Kosten</translation>
    </message>
    <message>
        <source>Loan and extra payments</source>
        <translation>Darlehen und Sondertilgungen</translation>
    </message>
    <message>
        <source>Fre&amp;quency and terms</source>
        <translation>Rh&amp;ythmus und Konditionen</translation>
    </message>
    <message>
        <source>Rate chan&amp;ges and fees</source>
        <translation>Zins&amp;änderungen, Gebühren</translation>
    </message>
    <message>
        <source>Loan tabs</source>
        <translation>Darlehensreiter</translation>
    </message>
    <message>
        <source>The loan and its extra payments, its frequency and terms, or its rate changes and fees; the arrow keys change the tab</source>
        <translation>Das Darlehen und seine Sondertilgungen, sein Ratenrhythmus und seine Konditionen oder seine Zinsänderungen und Gebühren; die Pfeiltasten wechseln den Reiter</translation>
    </message>
    <message>
        <source>Loan 1</source>
        <translation>Darlehen 1</translation>
    </message>
    <message>
        <source>Marrowgate Loans (*.mgloan)</source>
        <translation>Marrowgate-Darlehen (*.mgloan)</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Darlehen speichern</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Loan.mgloan</source>
        <translation>Darlehen.mgloan</translation>
    </message>
    <message>
        <source>Saved the loan in %1.</source>
        <translation>Das Darlehen wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The loan could not be saved.</source>
        <translation>Das Darlehen konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Darlehen öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The loan file %1 could not be opened.</source>
        <translation>Die Darlehensdatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Opened the loan in %1.</source>
        <translation>Das Darlehen aus %1 wurde geöffnet.</translation>
    </message>
    <message>
        <source>Loan Boo&amp;k</source>
        <translation>Darlehens&amp;ordner</translation>
    </message>
    <message>
        <source>Loan Book</source>
        <translation>Darlehensordner</translation>
    </message>
    <message>
        <source>&amp;Open Loan…</source>
        <translation>Darlehen ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Loan…</source>
        <translation>Darlehen &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Compare…</source>
        <translation>&amp;Vergleichen…</translation>
    </message>
    <message>
        <source>Opens a loan file (Ctrl+O), saves this loan as one (Ctrl+S), or compares it with others side by side (Ctrl+K)</source>
        <translation>Öffnet eine Darlehensdatei (Strg+O), speichert dieses Darlehen als eine (Strg+S) oder vergleicht es mit anderen nebeneinander (Strg+K)</translation>
    </message>
</context>
<context>
    <name>mg::planner_window::TermsPanel</name>
    <message>
        <source>%1, row %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Type the entry; the results follow as you type</source>
        <translation>Geben Sie den Wert ein; die Ergebnisse folgen beim Tippen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Weekly, accelerated</source>
        <translation>Wöchentlich, beschleunigt</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Every two weeks, accelerated</source>
        <translation>Alle zwei Wochen, beschleunigt</translation>
    </message>
    <message>
        <source>Every four weeks</source>
        <translation>Alle vier Wochen</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Zweimal im Monat</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Every two months</source>
        <translation>Alle zwei Monate</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>With each instalment</source>
        <translation>Mit jeder Rate</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>First instalment &amp;on:</source>
        <translation>Erste Rate a&amp;m:</translation>
    </message>
    <message>
        <source>30/360</source>
        <translation>30/360</translation>
    </message>
    <message>
        <source>Actual/365</source>
        <translation>Taggenau/365</translation>
    </message>
    <message>
        <source>Actual/360</source>
        <translation>Taggenau/360</translation>
    </message>
    <message>
        <source>Da&amp;ily interest</source>
        <translation>Tägliche Zin&amp;sen</translation>
    </message>
    <message>
        <source>Annuity (level instalments)</source>
        <translation>Annuität (gleiche Raten)</translation>
    </message>
    <message>
        <source>Linear (level principal)</source>
        <translation>Linear (gleiche Tilgung)</translation>
    </message>
    <message>
        <source>Ad&amp;just the last instalment</source>
        <translation>L&amp;etzte Rate angleichen</translation>
    </message>
    <message>
        <source>Instal&amp;ments:</source>
        <translation>Zahl&amp;weise:</translation>
    </message>
    <message>
        <source>Compoun&amp;ding:</source>
        <translation>&amp;Zinsverrechnung:</translation>
    </message>
    <message>
        <source>Da&amp;y count:</source>
        <translation>Tageszä&amp;hlung:</translation>
    </message>
    <message>
        <source>B&amp;alloon at the end:</source>
        <translation>Sch&amp;lussrate am Ende:</translation>
    </message>
    <message>
        <source>Re&amp;payment:</source>
        <translation>Tilgungs&amp;art:</translation>
    </message>
    <message>
        <source>Lin&amp;ear principal each:</source>
        <translation>Lineare Tilgung &amp;je Rate:</translation>
    </message>
    <message>
        <source>Step e&amp;very year (%):</source>
        <translation>Jährliche Ä&amp;nderung (%):</translation>
    </message>
    <message>
        <source>Fi&amp;xed payment:</source>
        <translation>Fester Zahl&amp;betrag:</translation>
    </message>
    <message>
        <source>&amp;Round up to:</source>
        <translation>Auf&amp;runden auf:</translation>
    </message>
    <message>
        <source>Annual Rate %</source>
        <translation>Jahreszins %</translation>
    </message>
    <message>
        <source>From Instalment</source>
        <translation>Ab Rate</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Jede</translation>
    </message>
    <message>
        <source>&amp;Add rate</source>
        <translation>Zins &amp;hinzufügen</translation>
    </message>
    <message>
        <source>E&amp;dit rate</source>
        <translation>Zins &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Remo&amp;ve rate</source>
        <translation>Zins ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Insert fee</source>
        <translation>Gebühr &amp;einfügen</translation>
    </message>
    <message>
        <source>M&amp;odify fee</source>
        <translation>Gebühr ä&amp;ndern</translation>
    </message>
    <message>
        <source>De&amp;lete fee</source>
        <translation>Gebühr &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Rate changes (the keep rule applies):</source>
        <translation>&amp;Zinsänderungen (die Beibehalten-Regel gilt):</translation>
    </message>
    <message>
        <source>F&amp;ees and charges:</source>
        <translation>Gebühren und Ko&amp;sten:</translation>
    </message>
    <message>
        <source>Instalments</source>
        <translation>Ratenrhythmus</translation>
    </message>
    <message>
        <source>How often an instalment is paid; an accelerated one pays a quarter or half of the monthly instalment</source>
        <translation>Wie oft eine Rate gezahlt wird; eine beschleunigte zahlt ein Viertel oder die Hälfte der Monatsrate</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Zinsverrechnung</translation>
    </message>
    <message>
        <source>How often the annual rate compounds into the rate of one instalment</source>
        <translation>Wie oft der Jahreszins zum Zins einer Rate aufgezinst wird</translation>
    </message>
    <message>
        <source>First instalment on a date of its own</source>
        <translation>Erste Rate an einem eigenen Datum</translation>
    </message>
    <message>
        <source>When not checked, the first instalment falls one period after the start</source>
        <translation>Ohne Haken ist die erste Rate eine Periode nach dem Beginn fällig</translation>
    </message>
    <message>
        <source>First instalment date</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>The date of the first instalment; the days before it bear interest</source>
        <translation>Das Datum der ersten Rate; die Tage davor tragen Zinsen</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Tageszählung</translation>
    </message>
    <message>
        <source>How the days of a period are counted for interest</source>
        <translation>Wie die Tage einer Periode für die Zinsen gezählt werden</translation>
    </message>
    <message>
        <source>Daily interest</source>
        <translation>Tägliche Zinsen</translation>
    </message>
    <message>
        <source>Interest is charged on the days between the instalments&apos; dates</source>
        <translation>Zinsen werden auf die Tage zwischen den Fälligkeiten der Raten berechnet</translation>
    </message>
    <message>
        <source>Interest-only instalments</source>
        <translation>Tilgungsfreie Raten</translation>
    </message>
    <message>
        <source>The number of first instalments that pay interest only</source>
        <translation>Die Anzahl der ersten Raten, die nur Zinsen zahlen</translation>
    </message>
    <message>
        <source>Amortize over</source>
        <translation>Tilgungsdauer</translation>
    </message>
    <message>
        <source>The instalments the level instalment is worked out over; empty: the term</source>
        <translation>Die Raten, über die die gleichbleibende Rate berechnet wird; leer: die Laufzeit</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>An amount left owing, paid with the last instalment</source>
        <translation>Ein Restbetrag, der mit der letzten Rate gezahlt wird</translation>
    </message>
    <message>
        <source>Repayment</source>
        <translation>Tilgungsart</translation>
    </message>
    <message>
        <source>Level instalments (annuity) or the same principal each time (linear)</source>
        <translation>Gleiche Raten (Annuität) oder jedes Mal dieselbe Tilgung (linear)</translation>
    </message>
    <message>
        <source>Linear principal each</source>
        <translation>Lineare Tilgung je Rate</translation>
    </message>
    <message>
        <source>For a linear loan, the principal each instalment repays; empty: equal parts</source>
        <translation>Bei einem linearen Darlehen die Tilgung jeder Rate; leer: gleiche Teile</translation>
    </message>
    <message>
        <source>Step every year</source>
        <translation>Jährliche Änderung</translation>
    </message>
    <message>
        <source>The percent by which the instalment grows each year; empty: none</source>
        <translation>Die Prozent, um die die Rate jedes Jahr wächst; leer: keine</translation>
    </message>
    <message>
        <source>Fixed payment</source>
        <translation>Feste Zahlung</translation>
    </message>
    <message>
        <source>An instalment of the amount given instead of the one worked out</source>
        <translation>Eine Rate des angegebenen Betrags statt der berechneten</translation>
    </message>
    <message>
        <source>Round up to</source>
        <translation>Aufrunden auf</translation>
    </message>
    <message>
        <source>The instalment is rounded up to a multiple of this amount; empty: not rounded</source>
        <translation>Die Rate wird auf ein Vielfaches dieses Betrags aufgerundet; leer: nicht gerundet</translation>
    </message>
    <message>
        <source>Adjust the last instalment</source>
        <translation>Letzte Rate angleichen</translation>
    </message>
    <message>
        <source>The last instalment pays what is left, so that the balance ends at zero</source>
        <translation>Die letzte Rate zahlt den Rest, so dass die Restschuld bei null endet</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>One row per change: the annual rate in percent and the instalment it applies from</source>
        <translation>Eine Zeile je Änderung: der Jahreszins in Prozent und die Rate, ab der er gilt</translation>
    </message>
    <message>
        <source>Add rate change</source>
        <translation>Zinsänderung hinzufügen</translation>
    </message>
    <message>
        <source>Adds a row to the rate changes</source>
        <translation>Fügt den Zinsänderungen eine Zeile hinzu</translation>
    </message>
    <message>
        <source>Edit rate change</source>
        <translation>Zinsänderung bearbeiten</translation>
    </message>
    <message>
        <source>Edits the chosen cell of the rate changes</source>
        <translation>Bearbeitet die gewählte Zelle der Zinsänderungen</translation>
    </message>
    <message>
        <source>Remove rate change</source>
        <translation>Zinsänderung entfernen</translation>
    </message>
    <message>
        <source>Removes the chosen rate change</source>
        <translation>Entfernt die gewählte Zinsänderung</translation>
    </message>
    <message>
        <source>Fees and charges</source>
        <translation>Gebühren und Kosten</translation>
    </message>
    <message>
        <source>One row per fee: without a first instalment it is paid at the start; with a first alone, with that instalment; with a last too, with every instalment (or every n-th) from the first to the last</source>
        <translation>Eine Zeile je Gebühr: ohne erste Rate wird sie zu Beginn gezahlt; mit einer ersten allein mit dieser Rate; auch mit einer letzten mit jeder Rate (oder jeder n-ten) von der ersten bis zur letzten</translation>
    </message>
    <message>
        <source>Add fee</source>
        <translation>Gebühr hinzufügen</translation>
    </message>
    <message>
        <source>Adds a row to the fees and charges</source>
        <translation>Fügt den Gebühren und Kosten eine Zeile hinzu</translation>
    </message>
    <message>
        <source>Edit fee</source>
        <translation>Gebühr bearbeiten</translation>
    </message>
    <message>
        <source>Edits the chosen cell of the fees and charges</source>
        <translation>Bearbeitet die gewählte Zelle der Gebühren und Kosten</translation>
    </message>
    <message>
        <source>Remove fee</source>
        <translation>Gebühr entfernen</translation>
    </message>
    <message>
        <source>Removes the chosen fee or charge</source>
        <translation>Entfernt die gewählte Gebühr</translation>
    </message>
    <message>
        <source>Term problem</source>
        <translation>Problem: Kondition</translation>
    </message>
    <message>
        <source>Why the entry cannot be used</source>
        <translation>Warum die Eingabe nicht verwendbar ist</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Interest-on&amp;ly:</source>
        <translation>Tilgungs&amp;freie Raten:</translation>
    </message>
    <message>
        <source>Amorti&amp;ze over:</source>
        <translation>Tilgungs&amp;dauer (Raten):</translation>
    </message>
    <message>
        <source>Fee added to the &amp;principal:</source>
        <translation>&amp;Mitfinanzierte Gebühr:</translation>
    </message>
    <message>
        <source>Fee added to the principal</source>
        <translation>Mitfinanzierte Gebühr</translation>
    </message>
    <message>
        <source>A fee the lender adds to what is owed: it bears interest and is repaid with the loan; empty: none</source>
        <translation>Eine Gebühr, die der Darlehensgeber der Schuld zuschlägt: sie wird verzinst und mit dem Darlehen getilgt; leer: keine</translation>
    </message>
</context>
<context>
    <name>mg::platform::AboutBox</name>
    <message>
        <source>A loan repayment calculator: the monthly instalment, the end date and the schedule of a loan, and what extra payments save.</source>
        <translation>Ein Tilgungsrechner: die Monatsrate, das Enddatum und der Tilgungsplan eines Darlehens, und was Sondertilgungen sparen.</translation>
    </message>
    <message>
        <source>Marrowgate is free software under the GNU General Public License, version 3 or later (%1). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Marrowgate ist freie Software unter der GNU General Public License, Version 3 oder neuer (%1). Es kommt OHNE JEDE GARANTIE.</translation>
    </message>
    <message>
        <source>Built with Qt %1, running on Qt %2.</source>
        <translation>Erstellt mit Qt %1, läuft mit Qt %2.</translation>
    </message>
    <message>
        <source>About Marrowgate</source>
        <translation>Über Marrowgate</translation>
    </message>
</context>
<context>
    <name>mg::platform::SaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Speichern unter bestätigen</translation>
    </message>
</context>
<context>
    <name>mg::report</name>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Das PDF konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (berechnet)</translation>
    </message>
    <message>
        <source>Principal amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Months to pay</source>
        <translation>Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>Annual interest rate</source>
        <translation>Jahreszinssatz</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Loan Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>EMI</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Total principal</source>
        <translation>Tilgung gesamt</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gezahlt gesamt</translation>
    </message>
    <message>
        <source>Loan Plan</source>
        <translation>Darlehensplan</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>the term (lower instalment)</source>
        <translation>die Laufzeit (niedrigere Rate)</translation>
    </message>
    <message>
        <source>the instalment (shorter term)</source>
        <translation>die Rate (kürzere Laufzeit)</translation>
    </message>
    <message>
        <source>Total extra payments</source>
        <translation>Sondertilgungen gesamt</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Instalment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Instalments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Ersparte Zinsen</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Ersparte Monate</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Kumulierte Zinsen</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Schedule and plan</source>
        <translation>Tilgungsplan und Plan</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>1 instalment</source>
        <translation>1 Rate</translation>
    </message>
    <message>
        <source>%1 instalments</source>
        <translation>%1 Raten</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>biweekly</source>
        <translation>vierzehntäglich</translation>
    </message>
    <message>
        <source>fourweekly</source>
        <translation>vierwöchentlich</translation>
    </message>
    <message>
        <source>semimonthly</source>
        <translation>halbmonatlich</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>bimonthly</source>
        <translation>zweimonatlich</translation>
    </message>
    <message>
        <source>quarterly</source>
        <translation>vierteljährlich</translation>
    </message>
    <message>
        <source>semiannual</source>
        <translation>halbjährlich</translation>
    </message>
    <message>
        <source>annual</source>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>mit jeder Rate</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>%1, accelerated</source>
        <translation>%1, beschleunigt</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Zinsverrechnung</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Tageszählung</translation>
    </message>
    <message>
        <source>%1, daily interest</source>
        <translation>%1, Tageszinsen</translation>
    </message>
    <message>
        <source>%1 % from %2</source>
        <translation>%1 % ab Rate %2</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>the term (the instalment changes)</source>
        <translation>die Laufzeit (die Rate ändert sich)</translation>
    </message>
    <message>
        <source>the instalment (the term moves)</source>
        <translation>die Rate (die Laufzeit verschiebt sich)</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Tilgungsfrei</translation>
    </message>
    <message>
        <source>Amortised over</source>
        <translation>Tilgungsdauer</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>Repayment</source>
        <translation>Tilgungsart</translation>
    </message>
    <message>
        <source>linear, %1 each</source>
        <translation>linear, je %1</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Yearly step</source>
        <translation>Jährliche Ratenänderung</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Feste Rate</translation>
    </message>
    <message>
        <source>Rounded up to</source>
        <translation>Aufgerundet auf</translation>
    </message>
    <message>
        <source>Last instalment</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>what is owed</source>
        <translation>die Restschuld</translation>
    </message>
    <message>
        <source>%1 at start</source>
        <translation>%1 zu Beginn</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 mit Rate %2</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>Financed fee</source>
        <translation>Mitfinanzierte Gebühr</translation>
    </message>
    <message>
        <source>%1 with %2-%3 every %4</source>
        <translation>%1 mit Raten %2-%3, jede %4.</translation>
    </message>
    <message>
        <source>%1 with %2-%3</source>
        <translation>%1 mit Raten %2-%3</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Entgelte</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>US-APR</translation>
    </message>
    <message>
        <source>APRC</source>
        <translation>EU-APRC</translation>
    </message>
    <message>
        <source>Effective rate</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Total cost of credit</source>
        <translation>Gesamtkosten des Kredits</translation>
    </message>
    <message>
        <source>Total payable</source>
        <translation>Zu zahlender Gesamtbetrag</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Finanzierter Betrag</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>until repaid</source>
        <translation>bis zur Rückzahlung</translation>
    </message>
    <message>
        <source>Total charges</source>
        <translation>Entgelte gesamt</translation>
    </message>
    <message>
        <source>Loans Compared</source>
        <translation>Darlehen im Vergleich</translation>
    </message>
    <message>
        <source>Inputs that differ</source>
        <translation>Abweichende Eingaben</translation>
    </message>
    <message>
        <source>* the best figure of its row</source>
        <translation>* der beste Wert seiner Zeile</translation>
    </message>
</context>
<context>
    <name>mg::results</name>
    <message>
        <source>accelerated</source>
        <translation>beschleunigt</translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation>Darlehen %1</translation>
    </message>
    <message>
        <source>Instalment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total cost of credit</source>
        <translation>Gesamtkosten des Kredits</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>US-APR</translation>
    </message>
    <message>
        <source>APRC</source>
        <translation>EU-APRC</translation>
    </message>
    <message>
        <source>Instalments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>berechnet</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Instalment to solve from</source>
        <translation>Rate für die Berechnung</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Ratenabstand</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Zinsverrechnung</translation>
    </message>
    <message>
        <source>First instalment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Tageszählung</translation>
    </message>
    <message>
        <source>Daily interest</source>
        <translation>Tageszinsen</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 ab %2</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Gleich bleibt</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Tilgungsfreie Raten</translation>
    </message>
    <message>
        <source>Amortised over</source>
        <translation>Tilgung über</translation>
    </message>
    <message>
        <source>the term</source>
        <translation>die Laufzeit</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>Repayment</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>annuity</source>
        <translation>Annuität</translation>
    </message>
    <message>
        <source>linear, %1</source>
        <translation>linear, %1</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Jährliche Änderung</translation>
    </message>
    <message>
        <source>Fixed payment</source>
        <translation>Feste Rate</translation>
    </message>
    <message>
        <source>Round up to</source>
        <translation>Aufrunden auf</translation>
    </message>
    <message>
        <source>Last instalment adjusted</source>
        <translation>Letzte Rate angepasst</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>%1 at the start</source>
        <translation>%1 zu Beginn</translation>
    </message>
    <message>
        <source>%1 with instalment %2</source>
        <translation>%1 mit Rate %2</translation>
    </message>
    <message>
        <source>Financed fee</source>
        <translation>Mitfinanzierte Gebühr</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Entgelte</translation>
    </message>
    <message>
        <source>%1 with instalments %2 to %3, every %4</source>
        <translation>%1 mit den Raten %2 bis %3, jede %4.</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>biweekly</source>
        <translation>zweiwöchentlich</translation>
    </message>
    <message>
        <source>fourweekly</source>
        <translation>vierwöchentlich</translation>
    </message>
    <message>
        <source>semimonthly</source>
        <translation>halbmonatlich</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>bimonthly</source>
        <translation>zweimonatlich</translation>
    </message>
    <message>
        <source>quarterly</source>
        <translation>vierteljährlich</translation>
    </message>
    <message>
        <source>semiannual</source>
        <translation>halbjährlich</translation>
    </message>
    <message>
        <source>annual</source>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>emi</source>
        <translation>die Rate</translation>
    </message>
    <message>
        <source>term</source>
        <translation>die Laufzeit</translation>
    </message>
</context>
<context>
    <name>mg::workbook</name>
    <message>
        <source>The spreadsheet file could not be made (%1).</source>
        <translation>Die Tabellendatei konnte nicht erstellt werden (%1).</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>no sheet %1</source>
        <translation>kein Tabellenblatt %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>no summary sheet</source>
        <translation>kein Übersichtsblatt</translation>
    </message>
    <message>
        <source>no chart</source>
        <translation>kein Diagramm</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Instalment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (berechnet)</translation>
    </message>
    <message>
        <source>Principal amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Months to pay</source>
        <translation>Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>Annual interest rate (%)</source>
        <translation>Jahreszinssatz (%)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>EMI</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gezahlt gesamt</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>the term (lower instalment)</source>
        <translation>die Laufzeit (niedrigere Rate)</translation>
    </message>
    <message>
        <source>the instalment (shorter term)</source>
        <translation>die Rate (kürzere Laufzeit)</translation>
    </message>
    <message>
        <source>Instalments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Total extra payments</source>
        <translation>Sondertilgungen gesamt</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Ersparte Zinsen</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Ersparte Monate</translation>
    </message>
    <message>
        <source>Save As Spreadsheet File</source>
        <translation>Als Tabellendatei speichern</translation>
    </message>
    <message>
        <source>Excel Workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>until repaid</source>
        <translation>bis zur Rückzahlung</translation>
    </message>
    <message>
        <source>APR (%)</source>
        <translation>US-APR (%)</translation>
    </message>
    <message>
        <source>APRC (%)</source>
        <translation>EU-APRC (%)</translation>
    </message>
    <message>
        <source>Effective rate (%)</source>
        <translation>Effektivzins (%)</translation>
    </message>
    <message>
        <source>Total cost of credit</source>
        <translation>Gesamtkosten des Kredits</translation>
    </message>
    <message>
        <source>Total payable</source>
        <translation>Zu zahlender Gesamtbetrag</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Finanzierter Betrag</translation>
    </message>
</context>
</TS>
