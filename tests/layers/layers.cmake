set(LAYER_FOLDERS "platform;data;screens")
set(RANK_platform 0)
set(RANK_data 1)
set(RANK_screens 2)
