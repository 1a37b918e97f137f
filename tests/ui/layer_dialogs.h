// Ids of the small dialogs the layer's tests run.
#pragma once

#define IDD_KEYS        9001
#define IDD_UNITS       9002
#define IDC_FIRST       9101
#define IDC_SECOND      9102
#define IDC_EDIT        9103
#define IDC_LIST        9104
#define IDC_RADIO_A     9105
#define IDC_RADIO_B     9106
#define IDC_LABEL       9107
#define IDC_NOTIFY      9108
