// Ids of all_statements.rc.
#define IDD_EVERY_CONTROL 500
#define IDD_NO_CONTROLS   520
#define IDR_SOME_ICON     129
