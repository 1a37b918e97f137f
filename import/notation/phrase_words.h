#pragma once

#include <string_view>

// Dictionaries write a verb that takes objects as a phrase with stand-ins
// for them: German "jdm. etw. verdanken", "etw. abbestellen", "sich etw.
// merken" (jdm., jdn., jds., etw., sich), English "owe sb. sth.", "cancel
// sth." (sb., sth.), Italian "dire qc. a qn." (qc., qn.). A reader types
// the verb.

// The one word of |phrase| that is not a stand-in ("verdanken" of "jdm.
// etw. verdanken"), or empty where |phrase| holds no stand-in, more than
// one other word, an other word that does not start with a letter, or a
// stand-in on the wrong side of it: German's stand in before the verb,
// English and Italian ones after it ("an sich", in itself, is no verb).
std::string_view WordOfPhrase(std::string_view phrase);
