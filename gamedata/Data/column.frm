#A_deluxe_enemy_leading_three_plain_ones_in_single_file
;begin standardEnemyDeluxe StartX 0 StartY 0 ;end
;begin enemy StartX 0 StartY 64 ;end
;begin enemy StartX 0 StartY 128 ;end
;begin enemy StartX 0 StartY 192 ;end
