// Definitions of the process-wide game state, with their start values.
#include "base/globals.h"

#include "base/admob_helper.h"

float scale_view = 1.0f;
int applovin_show = 0;
int get_rateus_item = 1;
qv::Store* chack_lock = nullptr;
bool Music = true;
int level_no = 0;
Baby_setting_panel* babay_setting_panel = nullptr;

Setting_Playarea* Setting_Playareachecking = nullptr;
Setting_Playarea* Setting_Playarearoom = nullptr;
Setting_Playarea* Setting_Playareagardan = nullptr;
Setting_Playarea* Setting_Playareainjury = nullptr;
Setting_Playarea* Setting_Playareabeach = nullptr;
Setting_Playarea* Setting_Playareachair = nullptr;
Setting_Playarea* Setting_Playareadress = nullptr;
Setting_Playarea* Setting_Playareadinner = nullptr;

const char* AppActivityClassName = "com/quenvale/seaside/AppActivity";
bool isIphone5 = false;
int i5_Height = 0;

int lvl = 0;
int setting_panel_open_mode = 0;
int temp = 0;
int chack_lock_level = 0;
int set_language = 0;

bool AdmobHelper::isAdShowing = true;
