#Four_plain_enemies_abreast
;begin enemy StartX 0 StartY 0 ;end
;begin enemy StartX 80 StartY 0 ;end
;begin enemy StartX 160 StartY 0 ;end
;begin enemy StartX 240 StartY 0 ;end
