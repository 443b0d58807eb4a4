def build(pipeline):
    pass
