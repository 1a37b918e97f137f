/*
 * Holds tables of raw dictionary entries with the results that quality_test.cpp expects from
 * importing them. There is one table for each source format: dictd, StarDict and Ding's text. For
 * each row the test writes the raw text to a temporary directory, imports it, loads the resulting
 * dict.cfg and compares language names and listed headwords with the row's ExpectedPair. The
 * tables are static locals, built on the first call and read-only afterwards. Rows are filled by
 * position, so the order of a struct's fields matters, and two rows are also picked by their index
 * in the table.
 */
#pragma once

// Entries copied byte for byte from the dictionaries Debian 12 ships, one
// small set per source style, with the lines the loaded pair shows for them
// once the importer reads each style right (docs/import-sources.md says why
// each line looks as it does). Each case names its package and headwords.
//
// An abbreviation in slashes is a headword of its own and a note of the
// line: "Deutsche Presse-Agentur /dpa/" gives "dpa" and "(dpa)".
//
// A case is imported alone, as the user would import its package: one
// source, so a two-language source gets an inverted second direction and a
// one-language source the same file twice. |forward| and |backward| list
// headwords of the two directions with all their lines in order; a headword
// with no lines must not be a headword at all (what today's importer makes
// of the entry, kept to show the fault).

#include "import_fixtures.h"

#include <string>
#include <vector>

// What one direction must show for one headword. Lines are compared as a whole list, so a missing,
// extra or reordered line fails. A headword that is not listed goes unchecked, which is why an
// unwanted one needs a row of its own, such as {"3.", {}}.
struct ExpectedHeadword
{
    // The spelling as the list of headwords would show it. A spelling that must be absent is
    // written with its blanks already tidied, such as "BORE, n. A person", where the source has
    // two spaces; copied raw, it might be absent for that reason alone.
    std::string headword;
    // Every line, in order; empty: |headword| must not exist.
    std::vector<std::string> lines;
};

// An empty |forward| or |backward| leaves that direction's headwords unchecked, as the rows for
// "book" and "HAND" do with their |backward|; the two language names are compared all the same.
struct ExpectedPair
{
    // The language of the |forward| headwords, by its common English name: a title that says
    // "italiano-suomi" has to come out as Italian and Finnish. In a one-language case it equals
    // |lang2|.
    std::string lang1;
    std::string lang2;
    // Direction 0 of the loaded pair, from |lang1| to |lang2|.
    std::vector<ExpectedHeadword> forward;
    // Direction 1. For a two-language dictd source it comes from inversion: each translation
    // becomes a headword whose line is the bare source word, so "Bandhaken (masc)" under "dog"
    // gives "Bandhaken" with the line "dog". For a one-language source a headword has the same
    // lines here as in |forward|.
    std::vector<ExpectedHeadword> backward;
};

// dictd databases: NAME.index and NAME.dict as WriteDictd writes them.
struct DictdQualityCase
{
    // Labels the case in the test's trace, together with |origin|. No test looks a row up by it,
    // so it can be reworded freely.
    const char* fault;
    // Also says when a row holds just part of what the package has for the headword, as with three
    // of the four senses of "book".
    const char* origin;
    // In names such as "freedict-ita-fin" two codes at the end give the languages. Names such as
    // "gcide" or "wn" have no such codes, and their rows expect English on both sides.
    const char* name; // the database's file name, which names its languages
    // An entry is its keys and then its text. Entries whose key begins with "00" describe the
    // database: its title and the mark for UTF-8. The key is spelled with and without hyphens, and
    // the text may repeat it on a first line, which puts the title on the second. Two entries may
    // share a key, as "dog" and "hund" do; their lines are then expected in the order of the
    // entries.
    std::vector<DictdEntry> entries;
    // In the expected lines a tag such as "<masc>" is written "(masc)" after its word, and notes
    // close the line in brackets, joined by a semicolon: "(Fassbinderei; barrel-making)".
    ExpectedPair expected;
};

// Row 3 has to stay the gcide case. The one-language test in quality_test.cpp takes it by index
// and asserts its name, so a row put in before it stops that test; new rows belong after it.
inline const std::vector<DictdQualityCase>& DictdQualityCases()
{
    // What one entry of several keys shows under each of them.
    static const std::vector<std::string> kInuLines = {
        "dog (Canis (lupus) familiaris) (noun (common) (futsuumeishi))", "snoop (i.e. a detective, a spy, etc.)",
        "loser, asshole (derogatory)", "counterfeit, inferior, useless, wasteful (noun, used as a prefix)"};
    // The grammar and "[R.]" of the headword line lead the first sense and are not repeated on the
    // second. The bracket with the inflected forms, which runs over a line end, the sense numbers
    // and the "[1913 Webster]" tags are gone.
    static const std::vector<std::string> kPicturizeLines = {"(v. t.) [R.] To picture.", "To adorn with pictures."};
    // The part of speech stands where it changes: "n 1:" gives "(n)", sense 2 has none, "v 1:"
    // gives "(v)". The "[syn: ...]" list, wrapped over two lines, and the quoted example "bale
    // hay" are dropped.
    static const std::vector<std::string> kBaleLines = {"(n) a large bundle bound for storage or transport",
                                                        "a city in northwestern Switzerland", "(v) make into a bale"};
    // What is easy to miss in the texts: "a bruciapelo" opens its pronunciation with one slash and
    // closes it with two; a stray "}}" precedes a gloss of "casa"; a Japanese note runs straight
    // into its translation, so "derogatoryloser, asshole" must become "loser, asshole
    // (derogatory)"; and "[Br.]" of "corf" stands at the start of the next line. The Japanese
    // entry shows its lines under three keys, but its inverted words point to 犬, the first form in
    // the headword line, not to いぬ, the first key. The breathing spaces, line ends and odd slashes
    // are part of the test, so keep the texts as they are.
    static const std::vector<DictdQualityCase> cases = {
        {"WiktionaryPronunciationsInDoubleSlashes",
         "dict-freedict-ita-fin: casa, a bruciapelo, a piedi",
         "freedict-ita-fin",
         {
             {{"00databaseshort"}, "italiano-suomi FreeDict+WikDict dictionary ver. 2022.11.18\n"},
             {{"00databaseutf8"}, "\n"},
             {{"a bruciapelo"},
              "a bruciapelo /a ,bruʧaˈpelo// <adv>\n"
              "lähietäisyydeltä\n"},
             {{"a piedi"},
              "a piedi //aˈpjɛdi// <adv>\n"
              "jalan\n"},
             {{"casa"},
              "casa //ˈkasa// //ˈkaza// <n>\n"
              "1. koti, talo\n"
              "domicilio\n"
              "2. talo, koti\n"
              "edificio destinato all'abitazione\n"
              "3. talo\n"
              "}} ognuna delle dodici suddivisioni del cielo\n"},
         },
         {"Italian",
          "Finnish",
          {
              {"a bruciapelo", {"lähietäisyydeltä (adv)"}},
              {"a piedi", {"jalan (adv)"}},
              {"casa",
               {"koti, talo (n) (domicilio)", "talo, koti (edificio destinato all'abitazione)",
                "talo (ognuna delle dodici suddivisioni del cielo)"}},
              {"casa //ˈkasa// //ˈkaza//", {}},
              {"a bruciapelo /a ,bruʧaˈpelo//", {}},
          },
          {
              {"jalan", {"a piedi"}},
              {"koti", {"casa"}},
              {"lähietäisyydeltä", {"a bruciapelo"}},
              {"talo", {"casa"}},
              // Glosses describe a sense; they are not translations.
              {"domicilio", {}},
              {"edificio destinato all'abitazione", {}},
          }}},

        {"PronunciationWithMarkupInside",
         "dict-freedict-pol-ita: aktualny",
         "freedict-pol-ita",
         {
             {{"00databaseshort"}, "język polski-italiano FreeDict+WikDict dictionary ver. 2022.11.18\n"},
             {{"00databaseutf8"}, "\n"},
             {{"aktualny"},
              "aktualny /ˌaktuˈ<sup>w</sup>alnɨ/ <adj>\n"
              "attuale, presente\n"
              "dotyczący teraźniejszości\n"},
         },
         {"Polish",
          "Italian",
          {
              {"aktualny", {"attuale, presente (adj) (dotyczący teraźniejszości)"}},
              {"aktualny /ˌaktuˈ<sup>w</sup>alnɨ/", {}},
          },
          {
              {"attuale", {"aktualny"}},
              {"presente", {"aktualny"}},
              {"dotyczący teraźniejszości", {}},
          }}},

        {"JapaneseTagsAndFormsInTheHeadwordLine",
         "dict-freedict-jpn-eng: 犬 (keys いぬ, 犬, 狗)",
         "freedict-jpn-eng",
         {
             {{"00databaseshort"}, "Japanese-English FreeDict Dictionary ver. 0.1\n"},
             {{"00databaseutf8"}, "\n"},
             {{"いぬ", "犬", "狗"},
              " [ichi1]  [news1]  [nf03]  犬 /(en)tʃˈaɪniːz(ja)lˈe̞tə/, 狗 /(en)tʃˈaɪniːz(ja)lˈe̞tə/,  [ichi1]  "
              "[news1]  [nf03] いぬ /ˈinɯᵝ/\n"
              "1. (noun (common) (futsuumeishi))\n"
              "dog (Canis (lupus) familiaris)\n"
              "2. snoop (i.e. a detective, a spy, etc.)\n"
              "3.\n"
              "         Note: derogatoryloser, asshole\n"
              "4. (noun, used as a prefix)\n"
              "counterfeit, inferior, useless, wasteful\n"},
         },
         {"Japanese",
          "English",
          {
              {"犬", kInuLines},
              {"狗", kInuLines},
              {"いぬ", kInuLines},
              {"[ichi1] [news1] [nf03] 犬", {}},
          },
          {
              {"dog", {"犬"}},
              {"loser", {"犬"}},
              {"wasteful", {"犬"}},
              {"(noun (common) (futsuumeishi))", {}},
              {"3.", {}},
          }}},

        {"GcideMarkupAndOneLanguage",
         "dict-gcide: Picturize (keys Picturize, Picturized, Picturizing)",
         "gcide",
         {
             {{"00-database-short"},
              "00-database-short\n"
              "   The Collaborative International Dictionary of English v.0.48\n"},
             {{"Picturize", "Picturized", "Picturizing"},
              "Picturize \\Pic\"tur*ize\\, v. t. [imp. & p. p. {Picturized}; p.\n"
              "   pr. & vb. n. {Picturizing}.] [R.]\n"
              "   1. To picture.\n"
              "      [1913 Webster]\n"
              "\n"
              "   2. To adorn with pictures.\n"
              "      [1913 Webster]\n"},
         },
         {"English",
          "English",
          {
              {"Picturize", kPicturizeLines},
              {"Picturized", kPicturizeLines},
              {"Picturizing", kPicturizeLines},
              {"Picturize \\Pic\"tur*ize\\, v. t. [imp. & p. p. {Picturized}; p.", {}},
          },
          // The same file: no inverted fragments.
          {
              {"Picturize", kPicturizeLines},
              {"To picture.", {}},
          }}},

        {"WordNetSensesAndOneLanguage",
         "dict-wn: bale",
         "wn",
         {
             {{"00-database-short"},
              "00-database-short\n"
              "     WordNet (r) 3.0 (2006)\n"},
             {{"bale"},
              "bale\n"
              "    n 1: a large bundle bound for storage or transport\n"
              "    2: a city in northwestern Switzerland [syn: {Basel}, {Basle},\n"
              "       {Bale}]\n"
              "    v 1: make into a bale; \"bale hay\"\n"},
         },
         {"English",
          "English",
          {
              {"bale", kBaleLines},
          },
          {
              {"bale", kBaleLines},
              {"a large bundle bound for storage or transport", {}},
          }}},

        {"SenseGroupWithSharedNote",
         "dict-freedict-eng-deu: dog (its first two entries)",
         "freedict-eng-deu",
         {
             {{"00databaseshort"}, "English - German Ding/FreeDict dictionary ver. 1.9-fd1\n"},
             {{"00databaseutf8"}, "\n"},
             {{"dog"},
              "dog /dˈɒɡ/\n"
              "Bandhaken <masc>, Bandzieher <masc>, Reifzange <fem>\n"
              "         Note: Fassbinderei\n"
              "         Note: barrel-making\n"},
             {{"dog"},
              "dog /dˈɒɡ/\n"
              "Bock <masc>, Auflagebock <masc> [techn.]\n"
              "   Synonym: {trestle}\n"
              "\n"},
         },
         {"English",
          "German",
          {
              {"dog",
               {"Bandhaken (masc), Bandzieher (masc), Reifzange (fem) (Fassbinderei; barrel-making)",
                "Bock (masc), Auflagebock (masc) [techn.]"}},
          },
          // Inversion files each word of a sense on its own.
          {
              {"Bandhaken", {"dog"}},
              {"Bandzieher", {"dog"}},
              {"Reifzange", {"dog"}},
              {"Auflagebock", {"dog"}},
          }}},

        {"DefinitionOnTheHeadwordLine",
         "dict-devil: bore",
         "devil",
         {
             {{"00databaseshort"},
              "00-database-short\n"
              "     The Devil's Dictionary (1881-1906)\n"},
             {{"bore"},
              "BORE, n.  A person who talks when you wish him to listen.\n"
              "\n"},
         },
         {"English",
          "English",
          {
              {"BORE", {"(n.) A person who talks when you wish him to listen."}},
              {"BORE, n. A person who talks when you wish him to listen.", {}},
          },
          {
              {"BORE", {"(n.) A person who talks when you wish him to listen."}},
          }}},

        {"FieldLabelsOfNumberedSenses",
         "dict-foldoc: book (three of its four senses)",
         "foldoc",
         {
             {{"00-database-short"},
              "00-database-short\n"
              "     The Free On-line Dictionary of Computing (19 January 2023)\n"},
             {{"book"},
              "book\n"
              "\n"
              "   1. <text> {e-book}.\n"
              "\n"
              "   2. {book titles}.\n"
              "\n"
              "   3. <computer> {MacBook}.\n"
              "\n"},
         },
         {"English",
          "English",
          {
              {"book", {"(text) e-book.", "book titles.", "(computer) MacBook."}},
          },
          {}}},

        {"JargonEmptyPronunciation",
         "dict-jargon: HAND",
         "jargon",
         {
             {{"00-database-short"},
              "00-database-short\n"
              "     The Jargon File (version 4.4.7, 29 Dec 2003)\n"},
             {{"hand"},
              "HAND\n"
              " //\n"
              "\n"
              "    [Usenet: very common] Abbreviation: Have A Nice Day. Typically used to\n"
              "    close a {Usenet} posting, but also used to informally close emails; often\n"
              "    preceded by {HTH}.\n"
              "\n"},
         },
         {"English",
          "English",
          {
              {"HAND",
               {"[Usenet: very common] Abbreviation: Have A Nice Day. Typically used to close a Usenet posting, but "
                "also used to informally close emails; often preceded by HTH."}},
          },
          {}}},

        {"DingForDictdGrammarLineAndWrappedLabel",
         "dict-de-en (german-english): Hund, its three entries",
         "german-english",
         {
             {{"00-database-short"},
              "00-database-short\n"
              "     German - English Dictionary devel 2023-01-30\n"},
             {{"00databaseutf8"}, "\n"},
             {{"hund"},
              "Hund\n"
              " {m}\n"
              "   mine car; mine hutch; mine tub; tub; mine truck; mine tram; corf\n"
              "[Br.]; cocoa pan [coll.]\n"},
             {{"hund"},
              "Hund\n"
              " {m} [zool.]\n"
              "   dog; dawg (used to represent American speech)\n"},
             {{"hund"},
              "Hund\n"
              " {m}\n"
              "   canine; K-9 [Am.]\n"},
         },
         {"German",
          "English",
          {
              {"Hund",
               {"mine car, mine hutch, mine tub, tub, mine truck, mine tram, corf [Br.], cocoa pan [coll.] (m)",
                "dog, dawg (used to represent American speech) (m) [zool.]", "canine, K-9 [Am.] (m)"}},
          },
          {
              {"corf", {"Hund"}},
              {"dawg", {"Hund"}},
              {"K-9", {"Hund"}},
              {"{m}", {}},
          }}},

        {"LabelBeforeTheHeadword",
         "dict-freedict-fra-bre: cuve (two of its five entries)",
         "freedict-fra-bre",
         {
             {{"00databaseshort"}, "French-Breton FreeDict Dictionary (Geriadur Tomaz) ver. 0.2.7\n"},
             {{"00databaseutf8"}, "\n"},
             {{"cuve"},
              "cuve /kˈyv/\n"
              "beol (beolioù /bəoljˈu/), penton (pentonioù /pɑ̃tonjˈu/), kibell (kibelloù /kibɛlˈu/), "
              "pelestr (pelestroù /pəlɛstʁˈu/)\n"},
             {{"cuve"},
              " (contenu) cuve /kˈyv/\n"
              "beoliad (beoliadoù /bəoljadˈu/)\n"},
         },
         {"French",
          "Breton",
          {
              {"cuve",
               {"beol (beolioù), penton (pentonioù), kibell (kibelloù), pelestr (pelestroù)",
                "beoliad (beoliadoù) (contenu)"}},
              {"(contenu) cuve", {}},
          },
          {
              {"beol", {"cuve"}},
              {"beoliad", {"cuve"}},
          }}},
    };
    // The reference stays valid until the program ends, so a test may hold on to a single row
    // while it runs several imports from it.
    return cases;
}

// StarDict dictionaries: WriteStarDict with sametypesequence "g" (Pango
// markup), as both of Debian's StarDict packages have it.
struct StarDictQualityCase
{
    const char* fault;
    const char* origin;
    // The base name handed to WriteStarDict, separate from |bookname|, the title a StarDict
    // dictionary gives itself. Neither title here spells out a pair of languages.
    const char* name;
    const char* bookname;
    // A key can hold several headwords: "abonmá, abonomá, abonnement" has to give three. It can
    // also hold entities, so "&#8217;" in a key must become an apostrophe in the headword.
    std::vector<StarDictEntry> entries;
    ExpectedPair expected;
};

// Row 0 has to stay the Czech case, which the one-language test takes by index and checks by name.
inline const std::vector<StarDictQualityCase>& StarDictQualityCases()
{
    // XMLittré files one text under three keys.
    static const std::string kAnatomise =
        "<i><small>(a-na-to-mi-zé, zée) part. passé.</small></i>\n\n<b>1°</b> Corps anatomisé.\n\n<b>2°</b> Fig. "
        "\n<span foreground=\"#0000CD\">Jamais le coeur n'a été mieux anatomisé que par ces messieurs-là</span>, "
        "<span foreground=\"#B22222\">SÉV.</span>, <span foreground=\"#556B2F\">77</span>.";
    // The bracketed pronunciation goes and "part. passé." leads the first sense. The second sense
    // is left with "Fig." because the coloured spans, a quotation and its source, are dropped
    // together with the punctuation between them.
    static const std::vector<std::string> kAnatomiseLines = {"(part. passé.) Corps anatomisé.", "Fig."};
    // In the Czech bodies an entity is escaped twice and needs two rounds of decoding:
    // "&amp;#8222;" gives "&#8222;" and then the opening quotation mark. In the Littré row
    // "ANATOMISÉ" and "ANATOMISÉ, ÉE" end as one headword; since they file the same text, its two
    // lines must show once, not twice. A comma in a key therefore does not settle whether
    // headwords or an ending follow.
    static const std::vector<StarDictQualityCase> cases = {
        {"EntitiesEscapedTwiceAndBracketPronunciation",
         "stardict-czech (czech-cizi): eradikace, Alláh&#8217;u&#8217;Abhá, a capella, abonmá, abonomá, abonnement",
         "czech-cizi",
         "Slovník cizích slov",
         {
             {"a capella", "\n    [<i>a kapela</i>]\n\n<b>vokální skladba bez instrumentálního doprovodu</b>\n"},
             {"abonmá, abonomá, abonnement", "\n    [<i>abonmá</i>]\n\n<b>předplatné, předplacení, subskripce</b>\n"},
             {"Alláh&#8217;u&#8217;Abhá",
              "\n    <b>(arabsky &amp;#8222;Bůh je nejslavnější&amp;#8220;) &amp;#8211; Bahá&amp;#8217;í pozdrav "
              "(jen při uvítání)</b>\n"},
             {"eradikace", "\n    <b>eradikace &amp;#8211; vymýcení (choroby aj.). E. neštovic očkováním. Srov. "
                           "eliminace</b>\n"},
         },
         {"Czech",
          "Czech",
          {
              {"a capella", {"vokální skladba bez instrumentálního doprovodu"}},
              {"abonmá", {"předplatné, předplacení, subskripce"}},
              {"abonomá", {"předplatné, předplacení, subskripce"}},
              {"abonnement", {"předplatné, předplacení, subskripce"}},
              {"Alláh’u’Abhá", {"(arabsky „Bůh je nejslavnější“) – Bahá’í pozdrav (jen při uvítání)"}},
              {"eradikace", {"eradikace – vymýcení (choroby aj.). E. neštovic očkováním. Srov. eliminace"}},
              {"Alláh&#8217;u&#8217;Abhá", {}},
          },
          {
              {"eradikace", {"eradikace – vymýcení (choroby aj.). E. neštovic očkováním. Srov. eliminace"}},
              {"[a kapela]", {}},
          }}},

        {"LittreSensesWithoutQuotations",
         "stardict-xmlittre: ANATOMISÉ, ÉE (also under ANATOMISÉ and ANATOMISE, EE)",
         "XMLittre",
         "XMLittre",
         {
             {"ANATOMISE, EE", kAnatomise},
             {"ANATOMISÉ", kAnatomise},
             {"ANATOMISÉ, ÉE", kAnatomise},
         },
         {"French",
          "French",
          {
              // The feminine ending goes; the three keys give two headwords.
              {"ANATOMISÉ", kAnatomiseLines},
              {"ANATOMISE", kAnatomiseLines},
              {"ANATOMISÉ, ÉE", {}},
          },
          {
              {"ANATOMISÉ", kAnatomiseLines},
              {"Jamais le coeur n'a été mieux anatomisé que par ces messieurs-là, SÉV., 77.", {}},
          }}},
    };
    return cases;
}

// Ding's two-way text: one file, both directions.
struct DingQualityCase
{
    const char* fault;
    const char* origin;
    // A whole file, which the test writes under the name "de-en", so a row needs no name of its
    // own. " :: " parts German from English, "|" parts the groups within a side, and ";" the words
    // within a group. The first group on the left belongs to the first on the right, and so on, so
    // both sides need the same number of groups.
    std::string text;
    // Unlike the inverted lines of a dictd case, the |backward| lines here keep the labels of the
    // German words: "canine" shows "Hund (m)", not a bare "Hund".
    ExpectedPair expected;
};

// No test picks a row of this table by index, so its order is free.
inline const std::vector<DingQualityCase>& DingQualityCases()
{
    // A label follows the word it was written on. "[Am.]" reaches the line of "K-9" but not that
    // of "canine", and "(abgedroschene)" the line of "Phrase" but not that of "Plattitüde". In the
    // last row both sides have seven groups: the sixth pairs "Deutsche Presse-Agentur /dpa/" with
    // "German Press Agency", and the third pairs "amerikanische Nachrichtenagentur" with "United
    // Press International /UPI/". That German group is repeated as the fourth for "Associated
    // Press /AP/"; removing the seeming duplicate would shift the later pairs.
    static const std::vector<DingQualityCase> cases = {
        {"SenseGroupAndHeadwordGrammar",
         "trans-de-en: Hund (one of its two lines)",
         "Hund {m} :: canine; K-9 [Am.]\n",
         {"German",
          "English",
          {
              {"Hund", {"canine, K-9 [Am.] (m)"}},
          },
          {
              {"canine", {"Hund (m)"}},
              // The headword's own label goes with its line.
              {"K-9", {"Hund (m) [Am.]"}},
          }}},

        {"LeadingNoteAndPluralPhrase",
         "trans-de-en: (abgedroschene) Phrase",
         "(abgedroschene) Phrase {f}; Plattitüde {f}; Allgemeinplatz {m}; Banalität {f}; Binsenweisheit {f} | Phrasen "
         "{pl}; Plattitüden {pl}; Allgemeinplätze {pl}; Banalitäten {pl}; Binsenweisheiten {pl} :: platitude; "
         "commonplace; banality; bromide | platitudes; commonplaces; banalities; bromides\n",
         {"German",
          "English",
          {
              {"Phrase", {"platitude, commonplace, banality, bromide (f) (abgedroschene)"}},
              {"Plattitüde", {"platitude, commonplace, banality, bromide (f)"}},
              {"Phrasen", {"platitudes, commonplaces, banalities, bromides (pl)"}},
              {"(abgedroschene) Phrase", {}},
          },
          {
              {"platitude",
               {"Phrase (f) (abgedroschene), Plattitüde (f), Allgemeinplatz (m), Banalität (f), Binsenweisheit (f)"}},
              {"bromides",
               {"Phrasen (pl), Plattitüden (pl), Allgemeinplätze (pl), Banalitäten (pl), "
                "Binsenweisheiten (pl)"}},
          }}},

        {"AbbreviationInSlashes",
         "trans-de-en: Nachrichtenagentur (the line that holds Deutsche Presse-Agentur /dpa/)",
         "Nachrichtenagentur {f}; Nachrichtendienst {m} | Nachrichtenagenturen {pl}; Nachrichtendiensten {pl} | "
         "amerikanische Nachrichtenagentur | amerikanische Nachrichtenagentur | kanadische Nachrichtenagentur | "
         "Deutsche Presse-Agentur /dpa/ | Allgemeiner Deutscher Nachrichtendienst /ADN/ :: news agency; new service "
         "| news agencies; new services | United Press International /UPI/ | Associated Press /AP/ | Canadian Press "
         "/CP/ | German Press Agency | General German News Service\n",
         {"German",
          "English",
          {
              {"Deutsche Presse-Agentur", {"German Press Agency (dpa)"}},
              {"dpa", {"German Press Agency (dpa)"}},
              {"ADN", {"General German News Service (ADN)"}},
              {"Nachrichtenagentur", {"news agency, new service (f)"}},
              {"Deutsche Presse-Agentur /dpa/", {}},
          },
          {
              {"United Press International", {"amerikanische Nachrichtenagentur (UPI)"}},
              {"UPI", {"amerikanische Nachrichtenagentur (UPI)"}},
              {"United Press International /UPI/", {}},
          }}},
    };
    return cases;
}
