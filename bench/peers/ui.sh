# Building a frame of 500 widgets with Thai labels, without rasterising it.
ms=$("$bin/zov_bench" ui | figure build_ms)
bound "ui: one frame of 500 widgets" "$ms" 1 ms
shaped=$("$bin/zov_bench" ui | figure texts_shaped_in_steady_frames)
bound "ui: texts shaped in a steady frame" "$shaped" 0 texts
